/*
 * Keeps the results of simulation runs, derives the figures from them, and writes, reads and
 * merges reports. The stored state is counts: spin sums, batches, the list of runs and the
 * machine's own counters in data. Returns, deviations and intervals are computed from these when
 * asked, so they follow a merge without further work. ToText and JsonText present the same figures
 * in two forms. FromJsonText goes the other way: it checks the values through Reader, cross-checks
 * the totals, and has the machine's factory make data before the counters are loaded.
 */
#include "slots/simulator/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "foundation/format/TextFormatUtils.h"
#include "platform/services/NumberFormat.h"
#include "slots/simulator/SimulatorMachines.h"

namespace game {
namespace {

constexpr const char* kReportKind = "slot-simulation";
// FromJsonText accepts this number alone, so raising it makes the reports saved before unreadable.
constexpr int kReportVersion = 1;

// ---- number texts: groups of three split by a space, a decimal point --------------------------------

const platform::NumberFormatInfo& Spaced() { return TextFormatUtils::SpaceNumberGroupSeparatorNfi(); }
std::string Count(std::int64_t n) { return platform::FormatNumber(n, "#,##0", Spaced()); }
std::string Decimal(double x, const char* format = "#,##0.###") { return platform::FormatNumber(x, format, Spaced()); }
std::string Percent(double fraction) { return Decimal(fraction * 100, "#,##0.00") + "%"; }
std::string Share(double count, double of) { return SimulatorStatEntry::Share(count, of); }
// Inverts the frequency: 0.25 reads as 1 in 4. Zero has no inverse and reads as never.
std::string OneIn(double frequency, const std::string& unit) {
    return frequency > 0 ? "1 in " + Decimal(1 / frequency, "#,##0.##") + " " + unit : "never";
}
// A zero divisor gives 0, so a report without spins or cost shows zeros instead of NaN or
// infinity.
double Ratio(double a, double b) { return b != 0 ? a / b : 0; }

// The remainders come out lowest digit first, so the text is built backwards and reversed at the
// end. Zero needs its own case, as the loop would leave an empty text.
std::string ToDecimal(SimUInt128 value) {
    if (value == 0) return "0";
    std::string digits;
    while (value > 0) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return {digits.rbegin(), digits.rend()};
}
// The sign is dropped in unsigned arithmetic, because the lowest value, -2^127, has no positive
// counterpart in the signed type.
std::string ToDecimal(SimInt128 value) {
    return value < 0 ? "-" + ToDecimal(static_cast<SimUInt128>(0) - static_cast<SimUInt128>(value))
                     : ToDecimal(static_cast<SimUInt128>(value));
}

// ---- reading a saved report ---------------------------------------------------------------------------

bool ParseDigits(std::string_view text, SimUInt128& value) {
    // Refusing an empty text also refuses a lone minus sign, after which BigSigned has no digits
    // to pass on.
    if (text.empty()) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<unsigned>(c - '0');
        // Tests for overflow before multiplying. In 8 bits the top would be 255: with value 25,
        // digit 5 gives the bound (255 - 5) / 10 = 25 and passes as 255, while digit 6 gives 24
        // and is refused.
        if (value > (~static_cast<SimUInt128>(0) - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

// Pairs a JSON value with its place in the document, so that a failure names the spot, as in
// runs[2].workers. It borrows the value by pointer: the parsed document must outlive the Readers
// made from it.
class Reader {
public:
    Reader(std::string source, const nlohmann::json& value, std::string path)
        : _source(std::move(source)), _value(&value), _path(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw SimulationError(_source + ": " + (_path.empty() ? std::string("(file)") : _path) + ": " + problem);
    }
    const nlohmann::json& json() const { return *_value; }
    Reader Get(const std::string& key) const {
        if (!_value->is_object()) Fail("must be an object");
        const auto found = _value->find(key);
        const std::string path = _path.empty() ? key : _path + "." + key;
        // The message carries the path of the missing key, not of its parent. Fail does not
        // return, so found is valid below.
        if (found == _value->end()) Reader(_source, *_value, path).Fail("is missing");
        return Reader(_source, *found, path);
    }
    // There is no bounds or type check here, and indexing a const JSON array past its end is
    // undefined. Callers ask Size first, which also proves that the value is a list.
    Reader At(std::size_t i) const { return Reader(_source, (*_value)[i], _path + "[" + std::to_string(i) + "]"); }
    std::size_t Size() const {
        if (!_value->is_array()) Fail("must be a list");
        return _value->size();
    }
    std::int64_t Int(std::int64_t min = INT64_MIN) const {
        if (!_value->is_number_integer()) Fail("must be an integer");
        // The library keeps parsed non-negative integers as unsigned, and reading one above
        // INT64_MAX as signed would turn it negative.
        if (_value->is_number_unsigned() && _value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            Fail("does not fit in 64 bits");
        const auto v = _value->get<std::int64_t>();
        if (v < min) Fail("must be at least " + std::to_string(min));
        return v;
    }
    std::uint64_t Unsigned() const {
        // Accepts the full unsigned range, which a seed may use and Int would refuse above
        // INT64_MAX.
        if (!_value->is_number_integer() || (!_value->is_number_unsigned() && _value->get<std::int64_t>() < 0))
            Fail("must be an integer of at least 0");
        return _value->get<std::uint64_t>();
    }
    bool Flag() const {
        if (!_value->is_boolean()) Fail("must be true or false");
        return _value->get<bool>();
    }
    double NonNegative() const {
        if (!_value->is_number() || !std::isfinite(_value->get<double>()) || _value->get<double>() < 0)
            Fail("must be a number of at least 0");
        return _value->get<double>();
    }
    std::string Text() const {
        if (!_value->is_string()) Fail("must be a text");
        return _value->get<std::string>();
    }
    SimUInt128 BigUnsigned() const {
        SimUInt128 value = 0;
        if (!ParseDigits(Text(), value)) Fail("must be a whole number of at most 128 bits in decimal digits");
        return value;
    }
    SimInt128 BigSigned() const {
        const std::string text = Text();
        const bool negative = !text.empty() && text[0] == '-';
        SimUInt128 magnitude = 0;
        // The negative side reaches one further: 2^127 is allowed after a minus sign, 2^127 - 1
        // without one.
        const SimUInt128 limit = (static_cast<SimUInt128>(1) << 127) - (negative ? 0 : 1);
        if (!ParseDigits(std::string_view(text).substr(negative ? 1 : 0), magnitude) || magnitude > limit)
            Fail("must be a whole number of at most 128 bits in decimal digits");
        // Negating as unsigned keeps a magnitude of 2^127 defined; negating it as signed would
        // overflow.
        return negative ? static_cast<SimInt128>(static_cast<SimUInt128>(0) - magnitude) : static_cast<SimInt128>(magnitude);
    }

private:
    std::string _source;
    const nlohmann::json* _value;
    std::string _path;
};

}  // namespace

// ---- per-spin moments ---------------------------------------------------------------------------------

void SpinStatistics::AddWin(std::int64_t won) {
    // Adds the win only; spins, freeSpinTriggers and maxWin are not touched here.
    if (won > 0) ++winningSpins;
    sumWin += won;
    // Widened before the multiplication: a win of 4,000,000,000 squares to 1.6 x 10^19, beyond the
    // signed 64-bit limit of about 9.2 x 10^18.
    sumWinSquared += static_cast<SimUInt128>(static_cast<SimInt128>(won) * won);
}

void SpinStatistics::Merge(const SpinStatistics& other) {
    // The fields are whole-number sums and one maximum, so merging parts in any order gives the
    // same result as counting all the spins together.
    spins = CheckedAdd(spins, other.spins);
    winningSpins = CheckedAdd(winningSpins, other.winningSpins);
    freeSpinTriggers = CheckedAdd(freeSpinTriggers, other.freeSpinTriggers);
    maxWin = std::max(maxWin, other.maxWin);
    sumWin += other.sumWin;
    sumWinSquared += other.sumWinSquared;
}

// ---- derived figures ----------------------------------------------------------------------------------

bool SimulationReport::Interrupted() const {
    return std::any_of(runs.begin(), runs.end(), [](const SimulationRun& run) { return run.interrupted; });
}

double SimulationReport::SpinsPerSecond() const {
    // A merge adds up the run times, so this is the rate over the total time: 1,000,000 spins in 2
    // s merged with 3,000,000 in 2 s give 1,000,000 per second.
    return wallSeconds > 0 ? static_cast<double>(spins.spins) / wallSeconds : 0;
}

double SimulationReport::ReturnToPlayer() const {
    return data ? Ratio(static_cast<double>(data->Profit), static_cast<double>(data->Cost)) : 0;
}
// Shares its divisor with FreeSpinsReturn, so the two parts add up to ReturnToPlayer: of 960 won
// for a cost of 1,000, with 260 of it in free spins, 0.70 and 0.26 make 0.96.
double SimulationReport::BaseGameReturn() const {
    return data ? Ratio(static_cast<double>(data->Profit - data->FreeSpinProfit), static_cast<double>(data->Cost)) : 0;
}
double SimulationReport::FreeSpinsReturn() const {
    return data ? Ratio(static_cast<double>(data->FreeSpinProfit), static_cast<double>(data->Cost)) : 0;
}

// Works from the sums alone, without the single wins. Bet 10 with wins of 0 and 20: sum 20,
// squares 400, variance (400 - 400 / 2) / 1 = 200, root 14.14, so 1.414 bets. A single spin has no
// spread to measure and gives 0.
double SimulationReport::StandardDeviation() const {
    if (spins.spins < 2 || bet <= 0) return 0;
    const auto n = static_cast<long double>(spins.spins);
    const auto sum = static_cast<long double>(spins.sumWin);
    const auto squares = static_cast<long double>(spins.sumWinSquared);
    // Rounding can push the difference of two nearly equal numbers just below zero, and the root
    // of that would be NaN, hence the floor at 0.
    const long double variance = std::max<long double>(0, (squares - sum * sum / n) / (n - 1));
    return static_cast<double>(std::sqrt(variance) / static_cast<long double>(bet));
}

// Splits BatchesPerRun over the workers, rounded up, with fewer than one worker counted as one.
// The result never exceeds the worker's spins, so no batch is empty: with 8 wanted and a share of
// 5, there are 5 batches of one spin.
std::int32_t SimulationReport::WorkerBatches(std::int64_t share, std::int32_t workers) {
    const std::int64_t wanted = (BatchesPerRun + std::max(workers, 1) - 1) / std::max(workers, 1);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, 0, wanted));
}

// The first share % batches batches take one spin more, so the sizes add up to share: 10 spins in
// 4 batches are 3, 3, 2 and 2. batches must not be 0, which is what WorkerBatches returns for an
// empty share.
std::int64_t SimulationReport::BatchSpins(std::int64_t share, std::int32_t batches, std::int32_t batch) {
    return share / batches + (batch < share % batches ? 1 : 0);
}

// The 97.5% point leaves 2.5% in each tail, which makes a two-sided 95% interval.
double SimulationReport::StudentT975(std::int64_t degrees) {
    // Exact to nine digits up to 30 degrees; beyond, the Cornish-Fisher expansion around the normal
    // quantile is closer than that.
    static constexpr double kTable[] = {12.706204736, 4.302652730, 3.182446305, 2.776445105, 2.570581836,
                                        2.446911851,  2.364624252, 2.306004135, 2.262157163, 2.228138852,
                                        2.200985160,  2.178812830, 2.160368656, 2.144786688, 2.131449546,
                                        2.119905299,  2.109815578, 2.100922040, 2.093024054, 2.085963447,
                                        2.079613845,  2.073873068, 2.068657610, 2.063898562, 2.059538553,
                                        2.055529439,  2.051830516, 2.048407142, 2.045229642, 2.042272456};
    constexpr std::int64_t kListed = std::size(kTable);
    if (degrees < 1) throw std::invalid_argument("Student's t needs at least one degree of freedom");
    if (degrees <= kListed) return kTable[degrees - 1];
    constexpr double z = 1.959963984540054;
    const double n = static_cast<double>(degrees);
    const double z2 = z * z;
    const double g1 = (z2 + 1) * z / 4;
    const double g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
    const double g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
    const double g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
    // The nested division gives g1 / n + g2 / n^2 and so on, corrections that fade as n grows and
    // leave the normal quantile z. For 120 degrees the result is about 1.97993.
    return z + (g1 + (g2 + (g3 + g4 / n) / n) / n) / n;
}

// Batch means need every spin to be in a batch, or the interval would describe only part of the
// return. A report with no spins and no batches also counts as batch means, with a half width of
// 0.
SimulationReport::IntervalMethod SimulationReport::Interval() const {
    std::int64_t covered = 0;
    for (const auto& batch : batches) covered += batch.spins;
    return covered == spins.spins ? IntervalMethod::BatchMeans : IntervalMethod::SampleStandardDeviation;
}

// The batches differ in size after an interrupt or a merge, so a batch's deviation is that of its
// coins from the overall return times its cost (the ratio estimator); with batches of one size this
// is the sample variance of the batches' returns over their count.
template <typename Part>
double SimulationReport::BatchHalfWidth(Part part) const {
    // Fewer than two batches show no spread, so the half width is 0. part selects which coins of a
    // batch are measured: all, base game or free spins.
    const auto k = static_cast<std::int64_t>(batches.size());
    if (k < 2 || bet <= 0) return 0;
    long double won = 0;
    long double cost = 0;
    for (const auto& batch : batches) {
        won += static_cast<long double>(part(batch));
        cost += static_cast<long double>(batch.spins) * static_cast<long double>(bet);
    }
    if (cost <= 0) return 0;
    const long double ratio = won / cost;
    long double squares = 0;
    for (const auto& batch : batches) {
        const long double deviation = static_cast<long double>(part(batch)) -
                                      ratio * static_cast<long double>(batch.spins) * static_cast<long double>(bet);
        squares += deviation * deviation;
    }
    // Bet 1 and two batches of 100 spins that won 90 and 110: ratio 1, squares 100 + 100 = 200,
    // variance 200 / 200^2 x 2 / 1 = 0.01. Its root 0.1 times 12.706 for one degree gives a half
    // width of about 1.27.
    const long double variance = squares / (cost * cost) * static_cast<long double>(k) / static_cast<long double>(k - 1);
    return StudentT975(k - 1) * static_cast<double>(std::sqrt(variance));
}

double SimulationReport::ConfidenceHalfWidth() const {
    if (Interval() == IntervalMethod::BatchMeans) return BatchHalfWidth([](const SpinBatch& b) { return b.won; });
    // The deviation is in bets, the same unit as the return, so the result can be added to and
    // taken from the return directly.
    return spins.spins > 0 ? Z95 * StandardDeviation() / std::sqrt(static_cast<double>(spins.spins)) : 0;
}

// There is no fallback here: the spin sums hold only the whole win, so without batches the spread
// of the base game cannot be told from that of the free spins.
std::optional<double> SimulationReport::BaseGameHalfWidth() const {
    if (Interval() != IntervalMethod::BatchMeans) return std::nullopt;
    return BatchHalfWidth([](const SpinBatch& b) { return b.won - b.freeSpinsWon; });
}

std::optional<double> SimulationReport::FreeSpinsHalfWidth() const {
    if (Interval() != IntervalMethod::BatchMeans) return std::nullopt;
    return BatchHalfWidth([](const SpinBatch& b) { return b.freeSpinsWon; });
}

double SimulationReport::HitFrequency() const {
    return Ratio(static_cast<double>(spins.winningSpins), static_cast<double>(spins.spins));
}
double SimulationReport::FreeSpinTriggerFrequency() const {
    return Ratio(static_cast<double>(spins.freeSpinTriggers), static_cast<double>(spins.spins));
}
double SimulationReport::LargestWinInBets() const {
    return Ratio(static_cast<double>(spins.maxWin), static_cast<double>(bet));
}

// The checks come before the first change, so a merge they refuse leaves this report as it was.
void SimulationReport::Merge(const SimulationReport& other) {
    if (other.machine != machine)
        throw SimulationError("reports of different machines cannot be merged (\"" + machine + "\" and \"" +
                              other.machine + "\")");
    if (other.bet != bet)
        throw SimulationError("reports of different bets cannot be merged (" + std::to_string(bet) + " and " +
                              std::to_string(other.bet) + ")");
    if (!data || !other.data) throw SimulationError("a report without statistics cannot be merged");
    // The same run twice would count every one of its spins twice.
    for (const auto& run : other.runs)
        if (std::find_if(runs.begin(), runs.end(), [&run](const SimulationRun& mine) {
                // Machine and bet are already known to match, so seed, workers and spins are
                // enough to identify a run.
                return mine.seed == run.seed && mine.workers == run.workers && mine.spins == run.spins;
            }) != runs.end())
            throw SimulationError("the run of seed " + std::to_string(run.seed) + " on " + std::to_string(run.workers) +
                                  (run.workers == 1 ? " worker (" : " workers (") + std::to_string(run.spins) +
                                  " spins) is in both reports");
    data->Merge(*other.data);
    spins.Merge(other.spins);
    // The batches are appended as they are, not joined, so each remains one observation for the
    // interval. If other has spins but no batches, those spins stay uncovered and Interval changes
    // its method.
    batches.insert(batches.end(), other.batches.begin(), other.batches.end());
    runs.insert(runs.end(), other.runs.begin(), other.runs.end());
    wallSeconds += other.wallSeconds;
    if (winEffectThresholds.empty()) winEffectThresholds = other.winEffectThresholds;
}

// ---- text ---------------------------------------------------------------------------------------------

std::string SimulationReport::IntervalText() const {
    if (Interval() == IntervalMethod::BatchMeans) {
        const auto k = static_cast<std::int64_t>(batches.size());
        return "batch means of " + Count(k) + (k == 1 ? " batch" : " batches") +
               (k < 2 ? "" : ", Student's t with " + Count(k - 1) + (k == 2 ? " degree" : " degrees") + " of freedom");
    }
    std::int64_t covered = 0;
    for (const auto& batch : batches) covered += batch.spins;
    return "normal approximation from the sample standard deviation (" + Count(spins.spins - covered) +
           " of the spins are in no batch: a merged report saved before batches were kept)";
}

std::string SimulationReport::ToText() const {
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\n"; };
    line("Slot simulation: " + machine);
    line("Bet: " + Count(bet));
    line("Spins: " + Count(spins.spins));
    if (runs.size() == 1) {
        line("Seed: " + std::to_string(runs[0].seed));
        line("Workers: " + std::to_string(runs[0].workers));
        if (runs[0].interrupted) line("Interrupted: the figures cover the spins done before the stop");
    } else {
        line("Runs: " + std::to_string(runs.size()));
        for (const auto& run : runs)
            line("  seed " + std::to_string(run.seed) + ": " + Count(run.spins) + " spins, " +
                 std::to_string(run.workers) + " workers" + (run.interrupted ? ", interrupted" : ""));
    }
    if (wallSeconds > 0)
        line(std::string(runs.size() == 1 ? "Run time: " : "Run time (the runs together): ") +
             Decimal(wallSeconds, "#,##0.00") + " s, " + Count(static_cast<std::int64_t>(SpinsPerSecond())) +
             " paid spins per second");
    line("");

    const double rtp = ReturnToPlayer();
    const double half = ConfidenceHalfWidth();
    line("Return to player: " + Percent(rtp));
    line("  95% confidence interval: " + Percent(rtp - half) + " to " + Percent(rtp + half));
    line("  Interval: " + IntervalText());
    // A part that won nothing (free spins of a machine without them) has no interval worth a word.
    const auto part = [&line](const std::string& label, double value, std::optional<double> partHalf) {
        line("  " + label + ": " + Percent(value) +
             (partHalf && *partHalf > 0 ? " (95% interval " + Percent(value - *partHalf) + " to " + Percent(value + *partHalf) + ")" : ""));
    };
    part("Base game", BaseGameReturn(), BaseGameHalfWidth());
    part("Free spins", FreeSpinsReturn(), FreeSpinsHalfWidth());
    line("Standard deviation of the win per spin: " + Decimal(StandardDeviation()) + " bets");
    line("Volatility index (1.96 x standard deviation): " + Decimal(VolatilityIndex()));
    const auto paid = static_cast<double>(spins.spins);
    line("Hit frequency: " + Share(static_cast<double>(spins.winningSpins), paid) + " (" +
         OneIn(HitFrequency(), "spins") + ")");
    line("Free-spin trigger frequency: " + Share(static_cast<double>(spins.freeSpinTriggers), paid) + " (" +
         OneIn(FreeSpinTriggerFrequency(), "spins") + ")");
    line("Largest win: " + Decimal(LargestWinInBets(), "#,##0.##") + " bets");
    // The returns above read as 0 without data, but the sections below need its counters, so the
    // text ends here.
    if (!data) return out;

    line("");
    line("Totals");
    line("  Total won: " + Count(data->Profit));
    line("  Cost: " + Count(data->Cost));
    line("  Rounds: " + Count(data->Rounds));
    line("  Line hits: " + Count(data->LineHits));
    line("  Wild hits: " + Count(data->WildHits));
    line("  Free-spin symbol hits: " + Count(data->FreeSpinSymbolHits));
    line("  Free-spin rounds: " + Count(data->FreeSpinRounds));
    line("  Total won in free spins: " + Count(data->FreeSpinProfit));
    line("  Longest hit: " + Count(data->MaxLineHitLength));
    line("  Largest round win: " + Count(data->MaxProfit));
    line("  Largest session win (a paid round and its free spins): " + Count(data->MaxProfitPerFSSession));

    // A hit's payouts are percents of the bet, so their sum over the paid spins is its share of the return.
    line("");
    line("Symbol hits (symbol x length: hits, frequency, return)");
    // Two hits paying 250 each over 100 paid spins: 500 / 100 = 5 bets, a share of 5 in 100.
    for (const auto& [name, byLength] : data->HitSymbolsById)
        for (const auto& [length, hit] : byLength)
            line("  " + name + " x" + std::to_string(length) + ": " + Count(hit.Count) + ", " +
                 OneIn(Ratio(static_cast<double>(hit.Count), paid), "spins") + ", " +
                 Share(static_cast<double>(hit.profit) / 100, paid));

    line("");
    line("Win effects (rounds reaching the threshold)");
    const double rounds = static_cast<double>(data->Rounds);
    std::set<std::string> listed;
    // A name missing from WinEffects counts as 0 and is looked up without adding an entry. Each
    // printed name is remembered, so the loop over WinEffects below adds only the effects that
    // have no threshold.
    const auto effect = [&](const std::string& name, const std::string& label) {
        const auto found = data->WinEffects.find(name);
        const std::int64_t count = found == data->WinEffects.end() ? 0 : found->second;
        line("  " + label + ": " + Count(count) + " (" + Share(static_cast<double>(count), rounds) + ")");
        listed.insert(name);
    };
    for (const auto& [name, threshold] : winEffectThresholds) effect(name, name + " (" + Count(threshold) + " x bet)");
    for (const auto& [name, count] : data->WinEffects)
        if (!listed.contains(name)) effect(name, name);

    for (const auto& group : data->GetAdditionalStatGroups()) {
        line("");
        line(group.GroupName);
        for (const auto& entry : group.Entries()) line("  " + entry.Title + ": " + entry.Value);
    }
    return out;
}

// ---- JSON ---------------------------------------------------------------------------------------------

std::string SimulationReport::ToJsonText() const { return JsonText(true); }
// Leaves out the timing, which differs from run to run even when the seed and the results are the
// same.
std::string SimulationReport::ReproducibleJsonText() const { return JsonText(false); }

std::string SimulationReport::JsonText(bool withTiming) const {
    using Ordered = nlohmann::ordered_json;
    Ordered out;
    out["report"] = kReportKind;
    out["version"] = kReportVersion;
    out["machine"] = machine;
    out["bet"] = bet;
    // A reference into out may dangle once another key is added, as ordered_json keeps its members
    // in a vector. Each list is therefore filled before the next key is written.
    auto& runList = out["runs"] = Ordered::array();
    for (const auto& run : runs)
        runList.push_back(
            {{"seed", run.seed}, {"spins", run.spins}, {"workers", run.workers}, {"interrupted", run.interrupted}});
    // The two 128-bit sums go out as decimal text, because the library's JSON integers hold at
    // most 64 bits; BigSigned and BigUnsigned read them back.
    out["spinStatistics"] = {
        {"spins", spins.spins},
        {"winningSpins", spins.winningSpins},
        {"freeSpinTriggers", spins.freeSpinTriggers},
        {"maxWin", spins.maxWin},
        {"sumWin", ToDecimal(spins.sumWin)},
        {"sumWinSquared", ToDecimal(spins.sumWinSquared)},
    };
    auto& batchList = out["batches"] = Ordered::array();
    // Each batch is a bare list without keys, so its order must match the positions FromJsonText
    // reads.
    for (const auto& batch : batches) batchList.push_back({batch.spins, batch.won, batch.freeSpinsWon});
    auto& thresholds = out["winEffectThresholds"] = Ordered::array();
    for (const auto& [name, threshold] : winEffectThresholds) thresholds.push_back({{"name", name}, {"threshold", threshold}});
    nlohmann::json counters = nlohmann::json::object();
    if (data) data->SaveCounters(counters);
    // The counters are gathered in a plain json object, which sorts its keys, so their order here
    // does not depend on the order of saving.
    out["counters"] = Ordered(counters);

    // For readers only; a merge recomputes these from the counts above.
    const bool batchMeans = Interval() == IntervalMethod::BatchMeans;
    // A value of 0.96 with a half width of 0.01 becomes [0.95, 0.97]. A missing half width becomes
    // null, which readers can tell from a width of 0.
    const auto interval = [](double value, std::optional<double> half) {
        return half ? Ordered{value - *half, value + *half} : Ordered(nullptr);
    };
    out["summary"] = {
        {"returnToPlayer", ReturnToPlayer()},
        {"confidence95", interval(ReturnToPlayer(), ConfidenceHalfWidth())},
        {"confidenceMethod", batchMeans ? "batchMeans" : "sampleStandardDeviation"},
        {"confidenceBatches", batchMeans ? static_cast<std::int64_t>(batches.size()) : 0},
        {"baseGameReturn", BaseGameReturn()},
        {"baseGameConfidence95", interval(BaseGameReturn(), BaseGameHalfWidth())},
        {"freeSpinsReturn", FreeSpinsReturn()},
        {"freeSpinsConfidence95", interval(FreeSpinsReturn(), FreeSpinsHalfWidth())},
        {"standardDeviation", StandardDeviation()},
        {"volatilityIndex", VolatilityIndex()},
        {"hitFrequency", HitFrequency()},
        {"freeSpinTriggerFrequency", FreeSpinTriggerFrequency()},
        {"largestWinInBets", LargestWinInBets()},
    };
    auto& groups = out["groups"] = Ordered::array();
    if (data)
        for (const auto& group : data->GetAdditionalStatGroups()) {
            auto entries = Ordered::array();
            for (const auto& entry : group.Entries()) entries.push_back({{"title", entry.Title}, {"value", entry.Value}});
            groups.push_back({{"name", group.GroupName}, {"entries", std::move(entries)}});
        }
    // Last, so that the rest reads the same for every run of the seed.
    if (withTiming) out["timing"] = {{"wallSeconds", wallSeconds}, {"paidSpinsPerSecond", SpinsPerSecond()}};
    return out.dump(2) + "\n";
}

SimulationReport SimulationReport::FromJsonText(std::string_view text, const platform::Resources& resources,
                                                const std::string& source) {
    // With exceptions turned off, broken text gives a discarded value, which is then reported with
    // the source name like the other problems.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const Reader root(source, json, "");
    if (json.is_discarded()) root.Fail("is not valid JSON");
    if (!json.is_object()) root.Fail("must be an object");
    if (root.Get("report").Text() != kReportKind) root.Get("report").Fail("is not a slot simulation report");
    if (root.Get("version").Int() != kReportVersion)
        root.Get("version").Fail("must be " + std::to_string(kReportVersion));

    SimulationReport report;
    report.machine = root.Get("machine").Text();
    report.bet = root.Get("bet").Int(1);

    const Reader runs = root.Get("runs");
    std::int64_t runSpins = 0;
    for (std::size_t i = 0; i < runs.Size(); ++i) {
        const Reader run = runs.At(i);
        SimulationRun r;
        r.seed = run.Get("seed").Unsigned();
        r.spins = run.Get("spins").Int(0);
        // A worker count above INT32_MAX is cut to that limit instead of refused, so the narrowing
        // cast cannot change it.
        r.workers = static_cast<std::int32_t>(std::min<std::int64_t>(run.Get("workers").Int(1), INT32_MAX));
        // Reports of older versions say nothing of it: their runs ran to the end.
        if (run.json().contains("interrupted")) r.interrupted = run.Get("interrupted").Flag();
        runSpins = CheckedAdd(runSpins, r.spins);
        report.runs.push_back(r);
    }

    const Reader spins = root.Get("spinStatistics");
    report.spins.spins = spins.Get("spins").Int(0);
    report.spins.winningSpins = spins.Get("winningSpins").Int(0);
    report.spins.freeSpinTriggers = spins.Get("freeSpinTriggers").Int(0);
    report.spins.maxWin = spins.Get("maxWin").Int();
    report.spins.sumWin = spins.Get("sumWin").BigSigned();
    report.spins.sumWinSquared = spins.Get("sumWinSquared").BigUnsigned();
    // The total and the run list are stored separately and must agree: runs of 600 and 400 spins
    // need a total of 1,000.
    if (report.spins.spins != runSpins) spins.Get("spins").Fail("does not match the spins of the runs");
    if (report.spins.winningSpins > report.spins.spins || report.spins.freeSpinTriggers > report.spins.spins)
        spins.Fail("counts more spins than were run");

    // Reports saved before batches were kept have none: their interval is the sample standard
    // deviation's, and so is that of a report they are merged into.
    if (json.contains("batches")) {
        const Reader batches = root.Get("batches");
        std::int64_t covered = 0;
        for (std::size_t i = 0; i < batches.Size(); ++i) {
            const Reader batch = batches.At(i);
            if (batch.Size() != 3) batch.Fail("must list the spins, the coins won and the coins won in free spins");
            const SpinBatch b{batch.At(0).Int(1), batch.At(1).Int(), batch.At(2).Int()};
            covered = CheckedAdd(covered, b.spins);
            report.batches.push_back(b);
        }
        // Fewer is allowed: Interval then falls back to the sample standard deviation.
        if (covered > report.spins.spins) batches.Fail("hold more spins than were run");
    }

    const Reader thresholds = root.Get("winEffectThresholds");
    for (std::size_t i = 0; i < thresholds.Size(); ++i)
        report.winEffectThresholds.emplace_back(thresholds.At(i).Get("name").Text(),
                                                thresholds.At(i).Get("threshold").Int());

    if (json.contains("timing")) report.wallSeconds = root.Get("timing").Get("wallSeconds").NonNegative();

    const auto factory = SimulatorMachines::Find(report.machine);
    if (!factory) root.Get("machine").Fail("\"" + report.machine + "\" is not a known machine");
    try {
        // made is declared after the lock and so destroyed before the lock is released: the
        // machine is both made and ended under LifeMutex, and only its statistics are moved out
        // and kept.
        const std::lock_guard lock(SimulatorMachines::LifeMutex());
        auto made = (*factory)(resources, SimulatorMachines::ConfigFile(report.machine), 0);
        if (!made.data) throw SimulationError("the machine's factory made no statistics");
        report.data = std::move(made.data);
    } catch (const std::exception& error) {
        root.Get("machine").Fail(std::string("cannot be made: ") + error.what());
    }
    const Reader counters = root.Get("counters");
    try {
        report.data->LoadCounters(counters.json());
    } catch (const std::exception& error) {
        // Puts the source and the path in front of the message thrown while loading.
        counters.Fail(error.what());
    }
    return report;
}

}  // namespace game
