#pragma once

#include <QString>

// The light palette of the interaction windows and their dialogs as style sheets, by role. The
// interaction-diagram window applies them as its module's table; the slender-column window styles
// its widgets one by one with the same palette.
namespace corvalen::interaction::styles {

QString main_window();    // background #F0F4F8
QString label();          // #111827 bold Arial 13 px
QString plain_label();    // #111827, not bold
QString line_edit();      // white, #D1D5DB border, radius 6, margin 8, accent border on focus
QString combo_box();      // #F8FAFC
QString check_box();      // the label style for a check box
QString button();         // accent #10B981, hover #059669, disabled #E2E8F0 with #6B7280 text
QString button_danger();  // red #EF4444, hover #DC2626
QString table();          // #F8FAFC, alternate rows #D1FAE5, accent headers in white bold
QString panel();          // #F8FAFC, radius 8, #E2E8F0 border
QString tab_widget();     // tabs #C7D2FE, the selected one in the accent, hover #A5B4FC
QString dialog();         // background #F0F4F8
// The slender-column dialogs' buttons: the full-screen button (radius 6, margin 5) and the bold
// Toggle Lines and Save Plot.
QString fullscreen_button();
QString bold_button();

}  // namespace corvalen::interaction::styles
