/*
 * Stands in for the program's dialogs, so code that asks for a file name gets its answer at once.
 * Tests queue answers before triggering a save and read the records afterwards.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "base/dialogs_gui.h"

namespace corvalen::testing {

// Installs itself for its lifetime: records every message and answers save dialogs from a queue.
class RecordingDialogs : public Dialogs {
 public:
  struct Message {
    MessageKind kind;
    QString title;
    QString text;
  };
  struct SaveRequest {
    QString title;
    QString directory;  // the name the dialog proposed
    QString filter;
    bool operator==(const SaveRequest& o) const {
      return title == o.title && directory == o.directory && filter == o.filter;
    }
  };

  RecordingDialogs() { set_dialogs(this); }
  // Passes null, not the dialogs installed before, so an outer recorder is not reinstated when an
  // inner one ends.
  ~RecordingDialogs() override { set_dialogs(nullptr); }

  void message(QWidget*, MessageKind kind, const QString& title, const QString& text,
               Qt::TextFormat) override {
    messages.push_back({kind, title, text});
  }
  QString save_file_name(QWidget*, const QString& title, const QString& directory,
                         const QString& filter) override {
    // Recorded before the queue is checked, so cancelled requests are kept too.
    save_requests.push_back({title, directory, filter});
    // With one path queued, a second request gets an empty text, the same as a cancel.
    if (save_answers.empty()) return {};
    QString answer = save_answers.front();
    save_answers.pop_front();
    return answer;
  }

  std::vector<Message> messages;
  std::vector<SaveRequest> save_requests;
  std::deque<QString> save_answers;  // empty answer = cancelled
};

}  // namespace corvalen::testing
