#pragma once

class QApplication;

namespace corvalen {

// Makes the application the launcher's: its embedded fonts loaded, and scroll areas served to
// screen readers by ScrollAreaAccessible. The launcher's theme is the menu's own (see MainMenu), so
// calculators, their dialogs and figure windows keep their looks.
void prepare_launcher_application(QApplication& app);

// The program: the application, the main menu, and the event loop until the last window closes.
int run_launcher(int& argc, char** argv);

}  // namespace corvalen
