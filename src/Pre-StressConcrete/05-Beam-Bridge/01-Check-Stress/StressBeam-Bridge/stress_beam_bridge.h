#pragma once

#include <QString>
#include <vector>

#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Working stresses of a pretensioned girder on a simple span, its section made of a top flange, a
// web and a bottom flange (a T-section has no bottom flange, a rectangle is the top flange alone):
// section properties, the section moduli the loads require, the prestress forces, and the fibre
// stresses at transfer and in service every 500 mm from the support to mid-span, each checked
// against its allowable stress. Compression is positive, tension negative; an eccentricity is
// positive below the section centroid.
namespace corvalen::StressBeamBridge {

const TextsTable& texts();

enum class Profile { parabolic, two_line };
enum class StressLimits { automatic, manual };

// Allowable stresses (MPa, tension negative); at transfer the support station has its own.
struct AllowableStresses {
  double cs = 0;          // top fibre in service, total load
  double csus = 0;        // top fibre, sustained load
  double ts = 0;          // bottom fibre in service
  double ti_initial = 0;  // top fibre at transfer, support
  double ti_other = 0;    // top fibre at transfer, other stations
  double ci_initial = 0;  // bottom fibre at transfer, support
  double ci_other = 0;    // bottom fibre at transfer, other stations
};

struct Inputs {
  double btf = 500, ttf = 150;  // top flange width and thickness, mm
  double Hw = 800, tw = 150;    // web height and thickness, mm
  double bbf = 500, tbf = 150;  // bottom flange width and thickness, mm
  double gamma_c = 24;          // kN/m³
  double fc = 40, fci = 30;     // MPa
  double eta = 0.85;            // effective over initial prestress
  double L = 20;                // span, m
  double W_sup_d = 5, W_L = 10; // superimposed dead and live load, kN/m
  double n = 12;                // strands, taken as typed
  double fpu = 1860, fpi = 1395;  // MPa
  double Fi_ni = 139.35;        // area of one strand, mm²
  double C_C = 0;               // cover, mm: validated, enters no formula
  double e0_mid = 300, e_end = 0;  // strand eccentricity at mid-span and at the ends, mm
  Profile profile = Profile::parabolic;
  double L1 = 6;                // sloped end length of a two-line profile, m
  double yield_factor = 0.9;    // fpy / fpu
  StressLimits limits = StressLimits::automatic;
  AllowableStresses manual;     // used in manual mode only
};

// The section as drawn: the six dimensions as read and the centroid height Yo, mm.
struct Geometry {
  double btf = 0, ttf = 0, Hw = 0, tw = 0, bbf = 0, tbf = 0;
  double Yo = 0;
  double height() const { return tbf + Hw + ttf; }
  double width() const { return btf > bbf ? btf : bbf; }
};

// The strand profile along the span.
struct ProfileData {
  double L = 0;                  // m
  double e0_mid = 0, e_end = 0;  // mm
  bool is_two_line = false;
  double L1 = 0;                 // m
};

// Section properties in m, m², m⁴ and m³.
struct Section {
  double A = 0, Yo = 0, Yt = 0, I = 0, Zt = 0, Zb = 0;
};

// The general results in the units their rows show (mm, mm², mm⁴, mm³, kN/m, kN·m, MPa, kN).
struct General {
  double Yo = 0, A = 0, I = 0, Zt = 0, Zb = 0;
  double w = 0;                 // self-weight, kN/m
  double Msus = 0, M_min = 0, M_DL = 0, M_max = 0;  // mid-span, kN·m
  double Zt_req = 0, Zb_req = 0;
  bool top_ok = false, bottom_ok = false;
  double fpy = 0, fpe = 0;
  double Fi = 0, F = 0;         // total initial and long-term prestress force, kN
};

// One checked fibre stress and the allowable stress it is held against.
struct FibreCheck {
  double stress = 0;
  double allowable = 0;
  bool ok = false;
};

struct Station {
  double X = 0;  // mm from the support
  double e = 0;  // mm
  double M_min = 0, M_max = 0, M_sus = 0;  // kN·m
  FibreCheck ti, ci, cs, sus, ts;
};

struct Result {
  Section section;
  General general;
  Geometry geometry;
  ProfileData profile;
  std::vector<Station> stations;
};

inline constexpr double kStationSpacing = 500.0;  // mm
// The most stations computed: a span of 100 km. Longer spans (a slip of units) are refused.
inline constexpr long long kMaxStations = 100001;

// The number of stations over half the span L (m): the whole part of (L/2 × 1000)/500, plus 1;
// none for a span of −1 m or less. Not finite: MathError.
long long station_count(double L);

// The strand's eccentricity (mm) at x (m) along the span; positions beyond mid-span are mirrored.
// A zero span (parabolic) or L1 (two-line) throws MathError, as does a result that is no number.
double eccentricity(double x, const ProfileData& profile);

// The same at a position in mm, for exploring the whole span; a failure carries its description.
Outcome<double> calculate_eccentricity(double x_mm, const ProfileData& profile);

// Reads the fields in the window's order (cover included; `L1` whatever the profile, its check
// against L/2 right after it; the manual stresses in manual mode only). The option "profile_type"
// is two-line on its second item; "stress_limits" is manual when its text is the second item of
// the language's list. An unreadable field fails with `error_invalid_input`.
Outcome<Inputs> read_inputs(const FrameInputs& fields, Language language);

// The whole computation, stations included. Failures: `error_L1_invalid` for a two-line profile
// with L1 ≥ L/2; "An error occurred: " and the description for anything else (a zero area, a
// zero span or L1, a negative f'c or f'ci, a result that is no finite number, too many stations).
Outcome<Result> calculate(const Inputs& in, Language language);

}  // namespace corvalen::StressBeamBridge
