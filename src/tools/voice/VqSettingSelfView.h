#pragma once

#include "tools/dialog/ToolDialogParts.h"

namespace velquo {

class VqExtendSilder;
struct AudioSettingVO;

/// What a voice panel's buttons ask for. The own panel has only CLOSE, CONFIRM and RESET.
enum class VoicePanelCode {
    CLOSE = 1,
    ECHO_OFF = 2,
    ECHO_ON = 3,
    CONFIRM = 4,
    RESET = 5,
    SYSTEM_SETTINGS = 6,
};

/// A label and a slider.
class VqSettingSelfSilderItemView : public VqSprite {
public:
    /// `onChange` hears the percent at which a drag has left the thumb.
    VqSettingSelfSilderItemView(QString text, Callback<double> onChange)
        : text_(std::move(text)), onChange_(std::move(onChange)) {}

    /// Reports nothing, and ignores what lies outside 0 to 100.
    void setValue(double percent);

protected:
    void createChildren() override;
    /// What the row reports for a slider at this percent.
    [[nodiscard]] virtual double valueAt(double percent) const { return percent; }

private:
    QString text_;
    Callback<double> onChange_;
    std::shared_ptr<VqExtendSilder> slider_;
};

/// The row of the microphone's volume, 0 to 100.
class VqSettingSelfRecordView : public VqSettingSelfSilderItemView {
public:
    explicit VqSettingSelfRecordView(Callback<double> onChangeFun);
};

/// The row of the noise suppression's strength, 0 to 30.
class VqSettingSelfNoiseView : public VqSettingSelfSilderItemView {
public:
    explicit VqSettingSelfNoiseView(Callback<double> onChangeFun);

protected:
    double valueAt(double percent) const override;
};

/// The voice panel's icon and title.
class VqSettingSelfTitleView : public ToolDialogTitle {
public:
    explicit VqSettingSelfTitleView(int dialogWidth) : ToolDialogTitle("s_1_1", dialogWidth) {}

protected:
    void createChildren() override;
};

/// The panel in which a participant sets the own microphone's volume and noise suppression.
class VqSettingSelfView : public ModalToolDialog {
public:
    Callback<VoicePanelCode> onClickFun;
    /// The volume, 0 to 100.
    Callback<double> onLyFunc;
    /// The strength of the noise suppression, 0 to 30.
    Callback<double> onZyFunc;

    /// Moves the sliders, without callbacks.
    void setData(const AudioSettingVO& setting);

protected:
    void createChildren() override;

private:
    void addSliders(Container& dialog);
    void addButtons(Container& dialog);
    [[nodiscard]] Callback<> report(VoicePanelCode code);

    std::shared_ptr<VqSettingSelfRecordView> recordRow_;
    std::shared_ptr<VqSettingSelfNoiseView> noiseRow_;
};

} // namespace velquo
