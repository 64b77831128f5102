/*
 * Computes the interaction points of a column section and judges the typed load point against
 * them. calculate refuses short layer lists first, passes on a failure of the point search, then
 * fills the payload and builds the rows. gate is the separate check of the raw fields.
 */
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"

#include "Column/02-P-M/interaction/point_rows.h"

namespace corvalen::PM {

Outcome<Calculated<Payload>> calculate(const Inputs& in, Language language) {
  if (in.layers.size() < 2) return refusal(texts().text(language, QStringLiteral("error_few_layers")));
  Outcome<interaction::InteractionPoints> points =
      interaction::compute_interaction_points(in.fc, in.fy, in.b, in.h, in.layers, in.column_type);
  if (!points.ok()) return points.failure();

  Calculated<Payload> out;
  Payload& p = out.payload;
  p.points = std::move(points.value());
  p.user_pu = in.pu;
  p.user_mu = in.mu;
  // Tests presence, not value: a typed 0 still gives a verdict, while a blank field leaves inside
  // unset and the verdict out of the info text.
  if (in.pu && in.mu) p.inside = interaction::is_point_inside_curve(*in.pu, *in.mu, p.points);

  QString info = interaction::rho_g_text(p.points.rho_g);
  if (p.inside)
    info += QStringLiteral("; ") +
            texts().text(language, *p.inside ? QStringLiteral("inside_curve_message") : QStringLiteral("outside_curve_message"));
  out.steps.rows = interaction::point_rows(p.points, interaction::PointDigits::shortest,
                                           texts().list(language, QStringLiteral("point_names")), info);
  return out;
}

interaction::Gate gate(const FrameInputs& fields, const std::vector<interaction::LayerCells>& rows) {
  return interaction::window_gate(fields, {"fc", "fy", "b", "h", "cover"}, {"e", "pu", "mu"}, rows);
}

}  // namespace corvalen::PM
