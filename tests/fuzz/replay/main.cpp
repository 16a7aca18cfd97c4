// Feeds a fuzz target the files of a corpus folder, for builds without libFuzzer.

#include "rehearsal/Files.h"

#include <QDir>

#include <cstdint>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Being weak, this is null when the target defines no such function, hence the test before the
// call.
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    const QFileInfoList seeds = argc == 2 ? QDir(argv[1]).entryInfoList(QDir::Files) : QFileInfoList();
    // A wrong path also gives an empty list; failing here keeps a replay of nothing from passing
    // as a success.
    if (seeds.isEmpty()) {
        std::cerr << "Give one folder that holds seeds.\n";
        return EXIT_FAILURE;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const QFileInfo& seed : seeds) {
        const QByteArray bytes = velquo::rehearsal::readFile(seed.filePath());
        // A target that aborts ends the whole replay at that seed.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
    }
    std::cout << "Replayed " << seeds.size() << " seeds.\n";
}
