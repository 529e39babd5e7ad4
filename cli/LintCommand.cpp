// lint FILE.inp: reads the file as Open does and runs the model check on the
// model and its step grids.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "core/model/ModelCheck.h"

namespace quarvex::cli {
namespace {

nlohmann::json WhereJson(const FindingPlace& p)
{
    if (p.form == FindingForm::GridEditor) {
        nlohmann::json where = {{"step", p.step}, {"seam", p.seam}, {"column", p.column}, {"row", p.row}};
        if (p.number > 0)
            where["number"] = p.number;
        return where;
    }
    nlohmann::json where = {{"form", FormName(p.form)}, {"field", p.field}};
    if (p.number > 0)
        where["number"] = p.number;
    if (p.slot >= 0)
        where["slot"] = p.slot;
    return where;
}

}  // namespace

int RunLint(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 1);
    if (!args)
        return 2;
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    nlohmann::json output = {{"result", result},
                             {"messages", MessagesJson(session.prompt)},
                             {"questionsAnswered", QuestionsAnswered(session.prompt)}};
    if (result != 0)
        return PrintJson(io, output, 1);

    nlohmann::json findings = nlohmann::json::array();
    int errors = 0, warnings = 0;
    for (const ModelFinding& f : CheckModel(session.model)) {
        (f.severity == FindingSeverity::Error ? errors : warnings) += 1;
        findings.push_back({{"severity", SeverityName(f.severity)},
                            {"rule", RuleName(f.rule)},
                            {"message", FindingMessage(f)},
                            {"where", WhereJson(f.place)}});
    }
    output["findings"] = findings;
    output["errors"] = errors;
    output["warnings"] = warnings;
    // Like a failed read, a model the solver cannot run is refused.
    return PrintJson(io, output, errors > 0 ? 1 : 0);
}

}  // namespace quarvex::cli
