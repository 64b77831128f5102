#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace corvalen {

enum class MessageKind { information, warning, critical };

// Every message box and file dialog goes through this seam, so tests answer them without blocking.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void message(QWidget* owner, MessageKind kind, const QString& title, const QString& text,
                       Qt::TextFormat format = Qt::AutoText) = 0;
  // The chosen path, or an empty text when cancelled.
  virtual QString save_file_name(QWidget* owner, const QString& title, const QString& directory,
                                 const QString& filter) = 0;
};

// The dialogs in force: the real modal ones unless a test installed its own.
Dialogs& dialogs();
// Installs a replacement (not owned); nullptr restores the real dialogs.
void set_dialogs(Dialogs* replacement);

}  // namespace corvalen
