/*
 * Shows a check's outcome as a message dialog; any kind but Information becomes mtError.
 */
#include "app/result_dialog.h"

#include "ui/message_form.h"

int ShowResultDialog(const DateCheckOutcome& outcome, TWindowOwner& owner) {
  return MessageDlg(
      owner, outcome.message,
      outcome.kind == DialogKind::Information ? TMsgDlgType::mtInformation : TMsgDlgType::mtError);
}
