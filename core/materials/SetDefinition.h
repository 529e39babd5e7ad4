#pragma once
// The steps "Define Set" of both coal pages shares once the page has read
// and checked its own fields: place the set, settle capacity and overwrite
// with the user, write the set into the page's table, confirm, and publish
// the page's table to the sheet.

#include "core/materials/SetPlacement.h"
#include "core/materials/SetWriting.h"

namespace quarvex {

enum class SetOutcome {
    Refused,       // a check or an answer stopped it; the page's table is unchanged
    NotConfirmed,  // the final question was answered No: the page's table holds the set, the sheet does not
    Published,     // the sheet holds the set; the page stores its set record
};

// setNumber 1..10 and zones 1..12 are expected (the pages refuse others);
// a set whose predecessor has no end is refused with the message the pages
// show for it.
SetOutcome DefineCoalSet(Prompt& prompt, CoalPage& page, WizardSheet& sheet, int setNumber, int zones,
                         const SetMaterials& materials);

// The text of the final question before a set is published.
std::string SetConfirmationQuestion(const MaterialTable& table, const SetPlacement& placement);

}  // namespace quarvex
