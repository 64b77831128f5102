// Linked into every executable of the sanitizer build, so each run (a test, a build-time tool, a
// fuzz target) reports alike without settings in its environment.

// Qt's offscreen platform keeps its screen, cursor and their connections until the process ends;
// those allocations are Qt's own, made inside these functions. A leak of our own objects still
// shows our frame first and is reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libqoffscreen.so\n"
         "leak:QScreen::QScreen\n"
         "leak:QPlatformScreen::QPlatformScreen\n"
         "leak:QWindowSystemInterface::handleScreenAdded\n"
         "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
         "leak:QObject::QObject\n"
         "leak:QObjectPrivate::addConnection\n";
}

// Undefined behaviour stops the run with the place it happened.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
