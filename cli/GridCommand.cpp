// grid FILE.inp --step N --seam I: reads the file and prints the code grid
// of one step and seam, the top row (row gridRows) first.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "core/io/SeamCodeStore.h"

#include <ostream>

namespace quarvex::cli {
namespace {

// The rows of the grid, top first; empty when the step file cannot be read.
std::optional<nlohmann::json> GridRows(const ModelRecord& m, int step, int seam)
{
    auto cube = TryCreateStepCube(m);
    if (!cube || !ReadStepFile(SeamCodeFileName(m, step), m, *cube))
        return std::nullopt;
    nlohmann::json rows = nlohmann::json::array();
    const CharMatrix& grid = (*cube)[seam];
    for (int row = m.gridRows; row >= 1; --row)
        rows.push_back(std::string(grid.strip(row), static_cast<std::size_t>(std::max(m.gridColumns, 0))));
    return rows;
}

}  // namespace

int RunGrid(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 1);
    if (!args)
        return 2;
    if (!args->step || !args->seam) {
        io.err << "quarvex-cli: grid needs --step N and --seam I\n";
        return 2;
    }
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    nlohmann::json output = {{"result", result},
                             {"messages", MessagesJson(session.prompt)},
                             {"questionsAnswered", QuestionsAnswered(session.prompt)}};
    if (result != 0)
        return PrintJson(io, output, 1);

    const ModelRecord& m = session.model;
    const int step = *args->step, seam = *args->seam;
    if (step < 1 || step > m.stepCount || seam < 1 || seam > m.seamCount) {
        io.err << "quarvex-cli: the file has steps 1 to " << m.stepCount << " and seams 1 to " << m.seamCount << "\n";
        return 2;
    }
    const auto rows = GridRows(m, step, seam);
    if (!rows) {
        io.err << "quarvex-cli: the grid of step " << step << " could not be read\n";
        return 1;
    }
    output["step"] = step;
    output["seam"] = seam;
    output["columns"] = m.gridColumns;
    output["rows"] = m.gridRows;
    output["grid"] = *rows;
    return PrintJson(io, output, 0);
}

}  // namespace quarvex::cli
