/*
 * Supplies the launcher's wording as shared constants and small functions that build a sentence
 * around a value known at run time. MainMenu reads the constants for its header, cards and
 * navigation row, and calls the functions for tooltips, the search page title and failure
 * messages.
 */
#pragma once

#include <QString>

namespace corvalen::menu_texts {

// The launcher's own texts: Persian menu texts, English tooltips, top bar and system box.
inline const QString window_title = QStringLiteral("Corvalen");
// Part of the root page's identity as well as its heading: show_menu finds a page in the history
// by title and folder together.
inline const QString root_title = QStringLiteral("Main Menu");
inline const QString info_tooltip = QStringLiteral("ارتباط با ما و اطلاعات بیشتر");
inline const QString theme_tooltip = QStringLiteral("تغییر تم روشن/تاریک");
inline const QString search_placeholder = QStringLiteral("جستجوی برنامه...");
inline const QString open_folder = QStringLiteral("باز کردن");
inline const QString run = QStringLiteral("اجرا");
// The leading space here and in home keeps the text off the button's icon.
inline const QString back = QStringLiteral(" بازگشت به منوی قبل");
inline const QString home = QStringLiteral(" بازگشت به منوی اصلی");
inline const QString about_title = QStringLiteral("ارتباط با ما");

inline const QString about_text = QStringLiteral(
    "<div style=\"text-align:center; font-size:14px; line-height:160%;\">"
    "<b>Corvalen</b><br>"
    "مجموعه\u200cی محاسبات طراحی اعضای بتن مسلح و پیش\u200cتنیده<br>"
    "بر پایه\u200cی مبحث نهم مقررات ملی ساختمان، ACI 318 و AASHTO LRFD"
    "</div>");

inline const QString system_error_title = QStringLiteral("System Error");
inline const QString launch_error_title = QStringLiteral("خطا در اجرای زیربرنامه");

inline QString missing_folder(const QString& path) {
  return QStringLiteral("General Error: Program file not found: ") + path;
}
// Travels as the text of an exception in run_program and ends up inside launch_error.
inline QString no_window_type(const QString& class_name) {
  return QStringLiteral("هیچ کلاسی با نام ") + class_name +
         QStringLiteral(" یا کلاس UI دیگری در فایل پیدا نشد.");
}
inline QString launch_error(const QString& description) {
  return QStringLiteral("خطا در لود کردن ماژول:\n") + description +
         QStringLiteral("\n\nاین خطا معمولاً به دلیل جا افتادن کتابخانهها در فایل exe است.\n"
                        "لطفاً فایل log یا کنسول را برای جزئیات بررسی کنید.");
}

inline QString folder_tooltip(const QString& name) { return QStringLiteral("Open folder: ") + name; }
inline QString program_tooltip(const QString& name, const QString& type) {
  return QStringLiteral("Run program: ") + name + QStringLiteral("\nType: ") + type;
}
inline QString search_title(const QString& text) {
  return QStringLiteral("نتایج جستجو: '") + text + QStringLiteral("'");
}

}  // namespace corvalen::menu_texts
