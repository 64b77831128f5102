/*
 * Holds the window's Persian texts in one table that is built on first use and shared by
 * everything that calls texts(). The window, the plan's placeholder and the error messages look
 * their words up here by key, so renaming a key means changing its users too.
 */
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"
#include "base/texts_literals.h"

namespace corvalen::SlabPunchingCalc {

namespace {

using texts_literals::u;
using texts_literals::ul;

// Builds a fresh map on each call; texts() calls it twice, once per language.
TextsTable::Map persian() {
  TextsTable::Map m;
  // Assigning through the key means a repeated key silently replaces the earlier text.
  const auto put = [&m](const char* key, const char* text) { m[u(key)] = u(text); };
  put("window_title", "محاسبه دقیق برش پانچ دال (با جزئیات محاسباتی)");
  put("group_column", "مشخصات هندسی ستون و مصالح");
  put("group_edges", "فاصله لبه\u200cهای دال از برِ ستون (Slab Edges)");
  put("edges_note", "نکته: اگر فاصله کم باشد (مثلاً 0)، آن لبه به عنوان لبه آزاد (Edge) در نظر گرفته می\u200cشود.");
  put("group_cap", "مشخصات کتیبه (Drop Panel)");
  put("has_cap_check", "دارای کتیبه است");
  put("calculate_button", "محاسبه دقیق");
  put("plan_caption", "نمای شماتیک (خطوط آبی: لبه دال | خط\u200cچین قرمز: محیط پانچ):");
  put("zoom_button", "تغییر بزرگنمایی (Fit Slab / Fit Punch)");
  put("plan_placeholder", "محاسبه انجام نشده است");
  // A list rather than a single text: the window reads it with text_list() and takes its column
  // count from it.
  m[u("table_headers")] = ul({"پارامتر", "مقدار", "شرح محاسبات / فرمول"});

  // The window forms these keys as the input's key plus "_label", so each input row needs an entry
  // here.
  put("cx_label", "عرض ستون (Cx) [m]:");
  put("cy_label", "عمق ستون (Cy) [m]:");
  put("h_slab_label", "ضخامت دال (h_slab) [m]:");
  put("cover_label", "کاور تا مرکز آرماتور (cc) [mm]:");
  put("pu_label", "بار محوری نهایی (Pu) [kN]:");
  put("fc_label", "مقاومت فشاری بتن (fc') [MPa]:");
  put("slab_l_label", "فاصله دال در سمت چپ (Left) [m]:");
  put("slab_r_label", "فاصله دال در سمت راست (Right) [m]:");
  put("slab_t_label", "فاصله دال در بالا (Top) [m]:");
  put("slab_b_label", "فاصله دال در پایین (Bottom) [m]:");
  put("h_cap_label", "ارتفاع افزوده کتیبه (h_cap) [m]:");
  put("cap_l_label", "بیرون\u200cزدگی چپ (Left) [m]:");
  put("cap_r_label", "بیرون\u200cزدگی راست (Right) [m]:");
  put("cap_t_label", "بیرون\u200cزدگی بالا (Top) [m]:");
  put("cap_b_label", "بیرون\u200cزدگی پایین (Bottom) [m]:");

  put("error_title", "خطا");
  // The trailing space separates the prefix from the message that follows it.
  put("error_invalid_prefix", "ورودی نامعتبر: ");
  put("error_unknown_prefix", "خطای ناشناخته: ");
  put("error_depth", "عمق موثر نامعتبر");
  put("error_not_number", "مقدار «{}» عدد معتبری نیست");
  put("error_not_positive", "مقدار «{}» باید بزرگ\u200cتر از صفر باشد");
  put("error_negative", "مقدار «{}» نباید منفی باشد");
  return m;
}

}  // namespace

const TextsTable& texts() {
  // A function-local static is initialised once, even when several threads make the first call.
  static const TextsTable table(persian(), persian());
  return table;
}

}  // namespace corvalen::SlabPunchingCalc
