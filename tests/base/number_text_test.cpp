/*
 * Pins the text that numbers take on screen and the way typed text becomes a number. The tests run
 * tables of inputs with literal expected strings, so a change in rounding, exponent form or a
 * trailing ".0" fails on the exact input. The plain writers fixed(), sci() and shortest() come
 * first. format_value() and qformat() are then held to the same texts, and parse_input_number()
 * covers the opposite direction, from text to a kind and a value.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "base/input_number.h"
#include "base/number_text.h"
#include "base/result_value.h"

using namespace corvalen;

// Rounding works on the binary value: 928.125, 0.125 and 2.5 are exact ties and go to the even
// digit, while 12.345 is stored slightly above the tie and becomes 12.35. A negative that rounds
// to zero keeps its sign.
TEST(NumberText, FixedRoundsTheDoubleExactly) {
  struct Case { double x; int decimals; const char* text; };
  const Case cases[] = {
      {928.125, 2, "928.12"}, {0.125, 2, "0.12"}, {12.345, 2, "12.35"}, {225.0, 2, "225.00"},
      {2.5, 0, "2"}, {0.01732051, 6, "0.017321"}, {-0.001, 2, "-0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed(c.x, c.decimals), QString(c.text)) << c.x;
}

TEST(NumberText, ScientificHasTwoDecimalsAndSignedExponent) {
  EXPECT_EQ(sci(0.0131), "1.31e-02");
  EXPECT_EQ(sci(0.0015), "1.50e-03");
  EXPECT_EQ(sci(123456.0), "1.23e+05");
}

// Plain notation runs from 0.0001 up to 1e15; 1e-05 and 1e16 switch to an exponent, which then
// takes no ".0".
TEST(NumberText, ShortestReadsBackAndMarksWholeFloats) {
  struct Case { double x; const char* text; };
  const Case cases[] = {
      {300.0, "300.0"}, {12.5, "12.5"}, {1e-05, "1e-05"}, {1e16, "1e+16"},
      {0.0001, "0.0001"}, {1e15, "1000000000000000.0"}, {0.1 + 0.2, "0.30000000000000004"},
      {-2.0, "-2.0"}, {0.0, "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(shortest(c.x), QString(c.text)) << c.text;
}

// The kind held in the value picks the writer: a whole 4 has no decimals, a plain double gets two,
// and a text passes through unchanged.
TEST(NumberText, FormatValueKeepsTheKind) {
  EXPECT_EQ(format_value(ResultValue::whole(4)), "4");
  EXPECT_EQ(format_value(225.0), "225.00");
  EXPECT_EQ(format_value(ResultValue(0.0015, ValueFormat::scientific)), "1.50e-03");
  EXPECT_EQ(format_value(ResultValue(QString::fromUtf8("کشش کنترل"))), QString::fromUtf8("کشش کنترل"));
}

TEST(NumberText, QformatTakesPatternsAndQStrings) {
  EXPECT_EQ(qformat("{:.2f} × {} = {}", 2.0, QString("b"), 3), QString::fromUtf8("2.00 × b = 3"));
  // Numbers written in place read as fixed() and shortest() write them.
  EXPECT_EQ(qformat("{} kN, {} mm, {}", decimals(928.125), as_typed(300), decimals(0.84516, 4)),
            QString("928.12 kN, 300.0 mm, 0.8452"));
  EXPECT_EQ(qformat("{}", as_typed(1e-5)), shortest(1e-5));
}

TEST(InputNumber, ReadsEveryDecimalDigitAndRefusesTheRest) {
  struct Case { const char* text; InputNumber::Kind kind; double value; };
  using K = InputNumber::Kind;
  const Case cases[] = {
      {"12", K::number, 12}, {"  12 ", K::number, 12}, {"۱۲", K::number, 12}, {"١٢", K::number, 12},
      {"1.2e1", K::number, 12}, {"5.", K::number, 5}, {"+.5", K::number, 0.5}, {"-3", K::number, -3},
      {"۱.۵", K::number, 1.5}, {"1E+2", K::number, 100}, {"۱۲3", K::number, 123},
      {"", K::missing, 0}, {"   ", K::missing, 0},
      {"12,5", K::invalid, 0}, {"1٫5", K::invalid, 0}, {"--1", K::invalid, 0}, {".", K::invalid, 0},
      {"abc", K::invalid, 0}, {"inf", K::invalid, 0}, {"nan", K::invalid, 0}, {"1e", K::invalid, 0},
      {"1_000", K::invalid, 0}, {"1e999", K::invalid, 0}, {"e5", K::invalid, 0}, {"²", K::invalid, 0},
  };
  for (const Case& c : cases) {
    const InputNumber n = parse_input_number(QString::fromUtf8(c.text));
    EXPECT_EQ(n.kind, c.kind) << c.text;
    // The value is compared for numbers alone, so the zeros in the missing and invalid rows are
    // fillers, not a promise about n.value.
    if (c.kind == K::number) {
      EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
    }
  }
}
