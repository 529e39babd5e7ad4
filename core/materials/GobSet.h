#pragma once
// "Define Set" of the gob page: one strain-hardening gob material for the
// current gob number, written into the page's table and handed to the sheet
// together with the gob record that says how it was made.

#include "core/materials/GobPage.h"
#include "core/prompt/Prompt.h"

namespace quarvex {

enum class GobSetOutcome {
    Refused,  // the slot cannot take a gob material, or the user kept the old one
    Defined,  // the sheet holds the material and the page the record
};

// The material gets the gob values as the last Calculate read them (or the
// start values); the record gets what the fields show now (record), filed
// under the current gob number.
GobSetOutcome DefineGobSet(Prompt& prompt, GobPage& page, WizardSheet& sheet, const GobRecord& record);

}  // namespace quarvex
