#pragma once
// The composition window: the message is composed here, previewed, and delivered by OK.

#include "platform/base/clock.h"
#include "platform/message/dialogs.h"
#include "platform/form/form.h"

#include <array>
#include <memory>

namespace Ui {
class TfrmMain;
}

class TfrmMain : public platform::Form {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *owner = nullptr);
    ~TfrmMain() override;

    // The message description, gathered afresh from the controls by ReadOptions.
    QString MessageText;
    platform::TMessageKind MessageKind = platform::mkWarning;
    platform::TDialogButtons MessageButtons;
    bool Delayed = false;

    void ReadOptions();
    // The moment the message falls due: the picker's reading of the wall clock in clock-time
    // mode, otherwise the slider's minutes from now.
    platform::clock::Deadline DelayTargetTime();

private:
    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void btnPreviewClick();
    void btnAboutClick();
    void brnHelpClick();
    void chkMessageClick();
    void rbtnDisplayButtonsClick();
    void rbtnShowAllClick();
    void chkYesClick();
    void chkNoClick();
    void chkOKClick();
    void chkCancelClick();
    void chkHelpClick();
    void chkAllClick();
    void chkRetryClick();
    void chkAbortClick();
    void chkIgnoreClick();
    void rbtnTimeClick();
    void TrackBar1Change();

    void EnableButtonChecks();
    void DisableButtonChecks();
    void EnableMessageText();
    void DisableMessageText();
    void EnableTimePicker();
    void EnableMinuteSlider();

    // What the label beside the slider reads at a position.
    static QString minutesCaption(int position);
    void setButtonChecksEnabled(bool enabled);
    void leaveShowAll(class QCheckBox *box);
    void paintEnabled(QWidget *control, bool enabled);

    std::unique_ptr<Ui::TfrmMain> ui;
    // A check box for each button the message can have, with its click handler.
    struct ButtonBox {
        class QCheckBox *box;
        platform::TDialogButton button;
        void (TfrmMain::*click)();
    };
    std::array<ButtonBox, 9> m_buttonBoxes;
};
