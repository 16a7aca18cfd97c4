/*
 * Raises an alert assembled from virtual parts, so that a derived command can replace the whole
 * box, only its message, or only what its buttons do.
 */
#include "session/alert/ErrorCommand.h"

#include "app/config/LanguageUtil.h"

namespace velquo {

void ErrorCommand::execute() {
    dispatch(AlertEvent{AlertEvent::OPEN, alertVo()});
}

AlertVO ErrorCommand::alertVo() {
    return {.type = AlertKind::REPEAT,
            .depictStr = msg(),
            .typeArr = {confirmButton(), cancelButton()},
            .closeIsShow = true};
}

QString ErrorCommand::msg() const {
    return "default error!";
}

AlertBtnVO ErrorCommand::confirmButton() {
    // The member pointer calls virtually, so a tap reaches the derived command's `confirm`.
    return {AlertButtonKind::BUTTON_CONFIRM, strongly(this, &ErrorCommand::confirm)};
}

AlertBtnVO ErrorCommand::cancelButton() {
    return {AlertButtonKind::BUTTON_CANCEL, strongly(this, &ErrorCommand::cancel)};
}

QString ErrorCommand::textOf(ErrorConstants code) {
    return LanguageUtil::getText(textIdOf(code));
}

} // namespace velquo
