#pragma once

class QApplication;

namespace corvalen {

// Makes the application the launcher's: its embedded fonts loaded and the dark theme applied.
void prepare_launcher_application(QApplication& app);

// The program: the application, the main menu, and the event loop until the last window closes.
int run_launcher(int& argc, char** argv);

}  // namespace corvalen
