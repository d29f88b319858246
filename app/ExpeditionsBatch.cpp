#include "app/ExpeditionsBatch.h"

#include <cmath>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "base/Errors.h"
#include "base/Translation.h"
#include "expeditions/Reduction.h"
#include "files/ProgramFolders.h"
#include "graphics/Eingabe.h"

namespace {

// A whole year, read like the dialog's reals; nothing when the text is none.
std::optional<int32_t> YearOf(const std::string& text)
{
    long double year = 0;
    if (ParseReal(text, year) != 0 || year != std::floor(year) || std::fabs(year) > 100000)
        return std::nullopt;
    return static_cast<int32_t>(year);
}

std::vector<TObservation> HistoricalYear(const std::string& option, int32_t year)
{
    std::vector<TObservation> rows = HistoricalObservations(DataFilePath(ExpeditionsFile), year);
    if (rows.empty())
        throw std::invalid_argument(Filled(
            TrUtf8("ExpeditionsBatch", "%1 %2: keine Beobachtungen dieses Jahres in %3 (es gibt 1761, 1769 und 1874)"),
            {option, std::to_string(year), ExpeditionsFile}));
    return rows;
}

std::vector<std::string> ReplayOutput(const std::string& value)
{
    const std::optional<int32_t> year = YearOf(value);
    if (!year)
        throw std::invalid_argument(
            Filled(TrUtf8("ExpeditionsBatch", "%1 %2: erwartet ein Jahr, z. B. 1769"), {ReplayOption, value}));
    return ReplayLines(Replay(HistoricalYear(ReplayOption, *year)));
}

// A year reduces the historical timings, anything else names the user's file.
std::vector<std::string> ParallaxOutput(const std::string& value)
{
    const std::optional<int32_t> year = YearOf(value);
    return ReductionText(ReduceParallax(year ? HistoricalYear(ParallaxOption, *year) : UserTimings(value)));
}

}  // namespace

int RunExpeditionsRequest(const TExpeditionsRequest& request, const std::string& executablePath)
{
    SetInstalledDataFolder(InstalledDataFolderFor(executablePath));
    // Everything is computed before the first line is printed, so that a
    // failure leaves standard output empty.
    try {
        const std::vector<std::string> lines =
            request.Option == ReplayOption ? ReplayOutput(request.Value) : ParallaxOutput(request.Value);
        for (const std::string& line : lines)
            std::cout << line << "\n";
        return 0;
    } catch (const std::exception& e) {
        // A file that cannot be read is as much the user's input as a bad one.
        std::cerr << "venusschatten: " << e.what() << "\n";
        return 2;
    }
}
