/*
 * Exercises the file model on its own, without a client or a server. It checks which records are
 * kept, replaced or dropped, how the address of the current content is put together, and how
 * paging, stepping and status changes alter a document. The model is created by the injector of a
 * context, whose event bus also carries its announcements. Records are shared pointers, so a test
 * can see changes through the record it passed in.
 */
#include "file/model/FileModel.h"

#include "file/model/FileModelEvents.h"
#include "platform/wiring/Context.h"

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The type parameter lets one helper make documents, media and temporary files. Without a path,
// the id gives a distinct one, such as doc/1.jpg for id 1.
template <typename Record = DocumentVO>
std::shared_ptr<Record> record(int id, FileType type = FileType::PDF, const QString& path = {}) {
    auto file = std::make_shared<Record>();
    file->id = id;
    file->fileType = type;
    file->pathUrl = path.isEmpty() ? QString("doc/%1.jpg").arg(id) : path;
    return file;
}

class FileModelTest : public testing::Test {
protected:
    FileModelTest() {
        files->setFilepath("http://files/77/");
        files->setMediapath("http://media/");
    }

    // Must stay declared before the model: members are initialised in order of declaration, and
    // the model's initialiser uses the context.
    std::shared_ptr<Context> context = make<Context>();
    std::shared_ptr<IFileModel> files = context->injector().instantiate<FileModel4Web>();
};

TEST_F(FileModelTest, KeepsTheFilesOfEarlierRoomsAndOnlyInitReplacesARecord) {
    // Three records share id 1: the second initFiles puts newer in place of first, while addFiles
    // leaves newest out because the id is already held. The blackboard's record is not listed
    // among the files.
    const auto first = record(1), second = record(2), newer = record(1), newest = record(1);
    files->initFiles({first, record(FilePaintConstant::BLACKBOARD_FILE_ID)});
    files->initFiles({second, newer});
    files->addFiles({newest});
    EXPECT_THAT(files->getAllFiles(), ElementsAre(newer, second));

    files->setTimeCount(7);
    files->reset();
    EXPECT_THAT(files->getAllFiles(), IsEmpty());
    EXPECT_EQ(files->timeCount(), 0);
}

TEST_F(FileModelTest, AnnouncesARemovalWhileTheFileCanStillBeFound) {
    files->initFiles({record(1)});
    bool wasHeld = false;
    // The listener writes to a local variable by reference and has to run inside deleteFile,
    // before the record is taken out.
    context->bus().addEventListener(FileModelEvent::REMOVE_FILE,
                                    [&](Event&) { wasHeld = files->getFile(1) != nullptr; });
    files->deleteFile(1);
    EXPECT_TRUE(wasHeld);
    EXPECT_EQ(files->getFile(1), nullptr);
    EXPECT_EQ(files->getFileByUrl("doc/1.jpg"), nullptr);
}

TEST_F(FileModelTest, AnArrivingFileEndsOnlyTheUploadThatItNames) {
    const auto upload = record<TempFileVO>(8), material = record<TempFileVO>(9);
    upload->tempFileId = "t8";
    files->addTempFile(material);
    files->addTempFile(upload);
    const auto arrived = record(1);
    arrived->tempFileId = "t8";
    // The file without a temporary id must end no upload, not even that of the material, which was
    // given none either.
    files->addFiles({record(2), arrived});
    EXPECT_THAT(files->getAllTempFiles(), ElementsAre(material));
}

TEST_F(FileModelTest, BuildsTheAddressOfTheCurrentContent) {
    using enum FileType;
    const struct {
        FileType type;
        QString path;
        int pages;
        bool inCloud;
        const char* expected;
    } cases[] = {
        {NORMAL_FLASH, "a/  my   movie.swf ", 2, false, "http://files/77/a/ my movie.swf"},
        {PDF, "doc/abc/file.jpg", 2, false, "http://files/77/doc/abc/1.jpg"},
        {PDF, "doc.d/file", 2, false, nullptr},
        {PICTURE_PACKAGE, "pack/", 2, false, "http://files/77/pack/second.png"},
        {OFFICE, "pack/", 1, false, "http://files/77/second.png"},
        {DRAFT, "board", 2, false, nullptr},
        {VIDEO, "abc/mp4:lesson.mp4", 0, false, "http://media/_definst_/mp4:abc/lesson.mp4/playlist.m3u8"},
        {AUDIO, "a/mp3:b.mp3", 0, false, "http://media/_definst_/mp3:a/b.mp3/playlist.m3u8"},
        {AUDIO, "a/b.mp3", 0, false, nullptr},
        {PICUTURE, "https://cloud/", 1, true, "https://cloud/relative.jpg"},
        {OFFICE, "https://cloud/", 2, true, "https://cloud/second.png"},
        {PDF, "https://cloud/", 2, true, nullptr},
        {PICUTURE, "file:///etc/", 1, true, nullptr},
    };
    for (const auto& each : cases) {
        const auto document = record(1, each.type, each.path);
        document->totalPageNum = each.pages;
        document->currentPage = 1;
        document->pagePicUrls = QStringList{"first.png", "second.png"};
        // Media types get a MediaVO and leave the document prepared above unused; the fields set
        // below are common to both.
        const auto file =
            isMediaType(each.type) ? record<MediaVO>(1, each.type, each.path) : std::shared_ptr<FileVO>(document);
        file->remoteUrl = each.inCloud ? "x?from7niu" : "";
        file->relativePath = "relative.jpg";
        // Each round replaces the record with id 1, so the address asked for next belongs to the
        // present case.
        files->initFiles({file});
        EXPECT_EQ(files->getContentPath(1).value_or("none"), each.expected ? each.expected : "none");
    }
}

TEST_F(FileModelTest, PagesAndStepsByTheFrameTableOfAnAddedFile) {
    const auto deck = record(1, FileType::PRESENTER_FLASH);
    deck->totalPageNum = 3;
    deck->slideStr = "3,1,5";
    files->addFiles({deck});
    // Gives page, step and the number of steps on that page, so "2:0/5" is the first of five steps
    // on the third page.
    const auto place = [](const std::shared_ptr<DocumentVO>& document) {
        return QString("%1:%2/%3").arg(document->currentPage).arg(document->currentFrame).arg(document->totalFrames);
    };

    // A page beyond the end is held at the last one, index 2.
    EXPECT_EQ(place(files->jumpTo(1, 99)), "2:0/5");
    EXPECT_EQ(place(files->prevFrame(1)), "1:0/1");
    // Stepping back from the first step of a page lands on the last step of the page before, here
    // step 2 of 3.
    EXPECT_EQ(place(files->prevFrame(1)), "0:2/3");
    EXPECT_EQ(place(files->prevFrame(1)), "0:1/3");
    EXPECT_EQ(place(files->prevPage(1)), "0:0/3");
    EXPECT_EQ(place(files->nextPage(1)), "1:0/1");
    EXPECT_EQ(place(files->nextFrame(1)), "2:0/5");
    EXPECT_EQ(place(files->nextFrame(1)), "2:1/5");
    // Step 4 is the last of the last page; one step further comes out at step 0 of the same page.
    files->updateFileCurrentFrame(1, 4);
    EXPECT_EQ(place(files->nextFrame(1)), "2:0/5");
    EXPECT_EQ(place(files->jumpTo(1, -4)), "0:0/3");

    // With no pages at all the document stays at page 0 instead of going to -1 or 1.
    files->updateFileTotalPage(1, 0);
    EXPECT_EQ(place(files->nextPage(1)), "0:0/3");
    EXPECT_EQ(files->nextPage(2), nullptr);
}

TEST_F(FileModelTest, TheStatusDecidesWhetherADocumentPlays) {
    const auto movie = record(1, FileType::NORMAL_FLASH);
    files->initFiles({movie});
    using enum FileStatus;
    // The order matters: SYNC keeps the state it finds, so it plays after PLAY and stands still
    // after PAUSE.
    for (const auto [status, plays] :
         {std::pair{PLAY, true}, {SYNC, true}, {PAUSE, false}, {SYNC, false}, {OPEN, true}, {CLOSE, false}}) {
        files->updateFileStatus(1, status);
        EXPECT_EQ(movie->isPlay, plays) << codeOf(status);
    }

    // The loop ended with CLOSE, so the movie is not playing, and it is the page turn that makes
    // its status PLAY.
    movie->isKids = true;
    files->nextPage(1);
    EXPECT_EQ(movie->documentStatus(), PLAY);
}

} // namespace
} // namespace velquo::test
