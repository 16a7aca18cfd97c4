// Shows any text as a received message, in the list and in a balloon, and as text pasted into the input.

#include "chat/richtext/RichTextInput.h"
#include "chat/view/effects/ChatBalloon.h"
#include "chat/view/list/VqChatOutputView.h"
#include "platform/base/Log.h"
#include "platform/display/TextInputClient.h"
#include "platform/events/EventLoop.h"
#include "platform/text/Markup.h"
#include "support/SmileyCatalogue.h"
#include "support/TestApplication.h"
#include "support/Waiting.h"

#include <cstdlib>

using namespace velquo;

namespace {

struct Screen {
    Screen() {
        setLogSink([](const QString&) {});
        setExceptionReporter([](const QString&) { std::abort(); });
        test::loadSmileyCatalogue();
        Clock::freeze();
    }

    test::TestApplication application;
    std::shared_ptr<Stage> stage = make<Stage>(test::SIZE_CLASS_1);
    test::LoadedAssets assets{*stage};
};

void require(bool condition) {
    if (!condition)
        std::abort();
}

void showReceived(Stage& stage, const QString& content) {
    ChatVO message;
    message.content = content;
    message.nickName = content.left(40);
    stage.addChild(make<VQChatBalloonView>())->setData(BalloonColor::RED, message);

    const auto type = content.size() % 2 ? ChatContentType::CHAT_TYPE_NORMAL : ChatContentType::DOWN_TYPE_TIEM;
    stage.addChild(make<VqChatOutputView>())
        ->addItem({.content = content, .contentType = type, .nickName = message.nickName});
}

/// Turning codes into icons must lose nothing of the text.
void paste(Stage& stage, QString text) {
    text.remove(u'\r');
    const auto input = stage.addChild(make<RichTextInput>(160, 30));
    input->textField()->textInputClient()->commitText(text);
    require(text == "\n" || input->realText() == text);
}

} // namespace

// The screen outlives the leak check, which cannot follow the offsets that fontconfig keeps in place of pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: Qt's font caches, being younger statics, would be gone before the application that empties them.
    static const Screen& screen = *std::make_unique<Screen>().release();
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const StyledText text = readMarkup(content);
    require(readMarkup(writeMarkup(text)) == text);

    showReceived(*screen.stage, content);
    paste(*screen.stage, content);
    test::settle();
    screen.stage->removeChildren();
    return 0;
}
