/*
 * Looks up the gob page's labels and start values by unit system. Both functions keep a constant
 * table of four rows and let UnitSystemRow pick the row, so the two tables must keep the same row
 * order: inches with psi, feet with psi, metres with Pa, metres with MPa. The structs are returned
 * by value, and their label pointers refer to string literals, which stay valid for the whole run.
 */
#include "core/materials/GobPageTexts.h"

#include "core/materials/UnitSystemRow.h"

namespace quarvex {

GobPageLabels GobPageLabelsOf(int unitSystem)
{
    // Rows are filled by position, so each must follow the member order of GobPageLabels. Swapping
    // two texts would still compile and would put a wrong label on a field.
    static const GobPageLabels labels[4] = {
        {"Elastic Modulus of Rock Mass ( psi )", "Poisson's Ratio of Rock Mass", "Lamination (Layer) Thickness ( in )",
         "Vertical Stress Gradient ( psi/in )", "Seam Thickness ( in )", "Overburden Depth ( in )",
         "Coal Modulus ( psi )", "Plastic Modulus ( psi )", "Coal Strength ( psi )", "Width of Gob Area ( in )",
         "Initial Gob Modulus ( psi )", "Upper Limit Stress for Gob ( psi )", "Final Modulus for Gob ( psi )"},
        {"Elastic Modulus of Rock Mass ( psi )", "Poisson's Ratio of Rock Mass", "Lamination (Layer ) Thickness ( ft )",
         "Vertical Stress Gradient ( psi/ft )", "Seam Thickness ( ft )", "Overburden Depth ( ft )",
         "Coal Modulus ( psi )", "Plastic Modulus ( psi )", "Coal Strength ( psi )", "Width of Gob Area ( ft )",
         "Initial Gob Modulus ( psi )", "Upper Limit Stress for Gob ( psi )", "Final Modulus for Gob ( psi )"},
        {"Elastic Modulus of Rock Mass ( Pa )", "Poisson's Ratio of Rock Mass", "Lamination (Layer ) Thickness ( m )",
         "Vertical Stress Gradient ( Pa/m )", "Seam Thickness ( m )", "Overburden Depth ( m )", "Coal Modulus ( Pa )",
         "Plastic Modulus ( Pa )", "Coal Strength ( Pa )", "Width of Gob Area ( m )", "Initial Gob Modulus ( Pa )",
         "Upper Limit Stress for Gob ( Pa )", "Final Modulus for Gob ( Pa )"},
        {"Elastic Modulus of Rock Mass ( MPa )", "Poisson's Ratio of Rock Mass", "Lamination (Layer ) Thickness ( m )",
         "Vertical Stress Gradient ( MPa/m )", "Seam Thickness ( m )", "Overburden Depth ( m )", "Coal Modulus ( MPa )",
         "Plastic Modulus ( MPa )", "Coal Strength ( MPa )", "Width of Gob Area ( m )", "Initial Gob Modulus ( MPa )",
         "Upper Limit Stress for Gob ( MPa )", "Final Modulus for Gob ( MPa )"},
    };
    return labels[UnitSystemRow(unitSystem)];
}

GobUnitDefaults GobUnitDefaultsOf(int unitSystem)
{
    // The first two rows are equal because both systems measure stress in psi and differ only in
    // length. The third row is in Pa, for example 900 psi * 6894.75729 = 6205281.561, and the
    // fourth is the same divided by a million.
    static const GobUnitDefaults defaults[4] = {
        {300000, 900, 100, 300000, 4000},
        {300000, 900, 100, 300000, 4000},
        {2068427187, 6205281.561, 689475.729, 2068427187, 27579029.16},
        {2068.427187, 6.205281561, 0.689475729, 2068.427187, 27.57902916},
    };
    return defaults[UnitSystemRow(unitSystem)];
}

}  // namespace quarvex
