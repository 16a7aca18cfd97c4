#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class ChatToolBarView;
class VqChatEmotionSelectView;
class VqChatInputView;
class VqChatOutputView;

/// The chat column. It knows nothing of the bus: the hidden chat adapters find it in the view registry.
class VqChatView : public VqSprite {
public:
    const std::shared_ptr<VqChatInputView>& chatInputView() const { return input_; }
    const std::shared_ptr<VqChatOutputView>& chatOutView() const { return list_; }
    const std::shared_ptr<ChatToolBarView>& chatToolBarView() const { return toolBar_; }
    const std::shared_ptr<VqChatEmotionSelectView>& emotionSelectView() const { return chooser_; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqChatInputView> input_;
    std::shared_ptr<VqChatOutputView> list_;
    std::shared_ptr<ChatToolBarView> toolBar_;
    std::shared_ptr<VqChatEmotionSelectView> chooser_;
};

} // namespace velquo
