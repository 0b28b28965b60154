/*
 * Generates the speaker impedance curves from rows of shape parameters and answers lookups by id.
 * buildCurveTable computes a curve for each row, points the shared ids at curves already made,
 * then adds the pinned user curve and the zero curve. curveTable keeps the result in a
 * function-local static, so the background build and a first lookup may arrive together and still
 * produce one table. frequencyToIndex stands apart and turns a frequency into a position within a
 * curve.
 */
#include "ResponseMaths/SpeakerImpedanceCurves.h"

#include "ResponseMaths/SpeakerCurveModel.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <iterator>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace zorv {

// The zero curve is sized by one constant and the computed curves by the other. Were they to
// differ, an index valid in one curve could lie past the end of another.
static_assert(kSpeakerImpedanceCurveLength == kSpeakerCurveLength);

namespace {

// Rows are initialised by position, so the member order of SpeakerCurveShape gives each column its
// meaning; two swapped numbers would still compile.
struct NamedShape
{
    const char* sicId;
    SpeakerCurveShape shape;
};

// One row per distinct speaker curve, in the order of the "sicid" list. Columns: level dB, resonance Hz,
// resonance Q, resonance peak, low cut Hz, inductance Hz, inductance order, high cut Hz.
const NamedShape kNamedShapes[] = {
    {"Dostrum810Y", {0.02, 87.5, 2.28, 2.45, 25.5, 2230.0, 0.684, 4010.0}},
    {"OrrickTV115", {0.33, 69.2, 4.31, 4.52, 17.9, 1922.0, 0.836, 6210.0}},
    {"BlsVzkIV_WickerantTypeA", {0.28, 85.4, 3.61, 4.93, 28.6, 1169.0, 0.735, 8680.0}},
    {"BlsVzkIV_Porrick_Y12Z", {0.73, 86.2, 4.11, 4.31, 18.2, 1749.0, 0.713, 6540.0}},
    {"Talliver_412GRA_Wickerant_W12K", {0.05, 56.0, 4.08, 2.94, 21.0, 1252.0, 0.62, 3940.0}},
    {"Talliver_412GRA_Wickerant_W12_Q30", {0.91, 54.4, 2.84, 4.27, 26.7, 1847.0, 0.803, 4940.0}},
    {"British212Hollern", {-0.48, 93.8, 3.29, 2.22, 23.5, 1351.0, 0.827, 3020.0}},
    {"Pramwell412TZQ", {0.99, 71.0, 2.92, 3.92, 18.8, 2070.0, 0.704, 6030.0}},
    {"Qor5150iii_412st", {0.62, 56.1, 2.41, 2.91, 17.5, 1956.0, 0.696, 6950.0}},
    {"Qrn57Velko", {-0.07, 66.5, 2.53, 4.16, 22.4, 2375.0, 0.732, 6550.0}},
    {"Qrn57CustomMorrant_talbrane", {0.53, 89.5, 3.85, 4.57, 21.0, 1723.0, 0.608, 5880.0}},
    {"Qrn57MqtBlue", {-1.36, 71.3, 2.35, 4.36, 25.6, 1855.0, 0.671, 3690.0}},
    {"Qrn65MqtHLQ", {-1.13, 56.9, 3.96, 2.98, 22.0, 1921.0, 0.795, 4930.0}},
    {"Qrn65MqtKWAZ120f", {-1.15, 70.0, 3.22, 4.06, 23.8, 2280.0, 0.721, 8600.0}},
    {"Qrn68MqtW12N70", {-0.78, 59.7, 3.1, 3.45, 23.3, 2075.0, 0.69, 7980.0}},
    {"Qrn68DalvoW10L30", {0.09, 80.1, 1.53, 3.94, 15.9, 2234.0, 0.601, 7940.0}},
    {"QrnTarnWick412Q30", {0.23, 77.2, 3.55, 4.81, 28.8, 2351.0, 0.85, 6500.0}},
    {"QrnOrrick115Neo", {0.98, 64.4, 2.39, 2.49, 25.1, 2194.0, 0.612, 8060.0}},
    {"QrnOrrick410Neo", {-1.17, 85.8, 2.92, 4.2, 23.5, 1791.0, 0.724, 4410.0}},
    {"QrnOrrick610Neo", {-1.31, 74.9, 2.93, 3.48, 15.5, 1674.0, 0.745, 8410.0}},
    {"QrnOrrick810Neo", {-0.62, 85.2, 2.41, 3.98, 19.5, 1547.0, 0.735, 3510.0}},
    {"QrnOrrickHLQ", {0.08, 73.3, 3.16, 4.58, 30.0, 1390.0, 0.696, 7140.0}},
    {"QrnOrrick_Porrick_Special", {0.52, 96.1, 3.58, 3.37, 21.7, 1976.0, 0.605, 8830.0}},
    {"QrnBrownDalvoreVXQ12", {0.31, 87.3, 2.26, 2.02, 20.3, 2259.0, 0.675, 4720.0}},
    {"QrnBrownDalvorePorY10Q", {0.15, 72.4, 3.42, 2.53, 15.9, 2194.0, 0.664, 6320.0}},
    {"QrnMqtRvbZqCream_w12neo", {-1.02, 67.0, 1.69, 4.8, 29.4, 1136.0, 0.82, 6020.0}},
    {"QrnMqtRvb_y12j", {0.08, 63.5, 3.9, 3.34, 16.0, 1518.0, 0.809, 6140.0}},
    {"QrnDalvHLQ", {0.38, 94.0, 4.27, 2.99, 17.1, 1301.0, 0.648, 3510.0}},
    {"QrnDalvoreRvb_porrick", {-1.4, 57.8, 3.09, 3.37, 25.3, 1341.0, 0.619, 2900.0}},
    {"QrnPlennRvb_f10l", {-0.05, 83.8, 2.66, 4.48, 22.6, 1886.0, 0.782, 7430.0}},
    {"QrnQuellon100_412WPRT_q30", {0.08, 87.2, 2.45, 3.24, 20.5, 2014.0, 0.606, 5710.0}},
    {"QrnKessaTal15", {-0.4, 94.4, 2.44, 4.68, 23.1, 1800.0, 0.823, 3350.0}},
    {"QrnSzrrKng_f10lm", {-1.37, 61.1, 2.32, 2.19, 20.3, 2265.0, 0.743, 4610.0}},
    {"QrnStarroKing_2x12_q30", {0.04, 89.6, 2.08, 3.28, 15.9, 1852.0, 0.612, 5190.0}},
    {"Qrn_Tarnwick_Wickerant_W12N_70", {-1.2, 70.8, 4.44, 2.33, 19.9, 1816.0, 0.609, 4990.0}},
    {"WubboTop", {0.36, 61.6, 2.41, 3.27, 22.8, 2396.0, 0.651, 4780.0}},
    {"Nostel_DW4x12_Hollern_Q30", {-0.58, 89.0, 4.45, 4.18, 17.9, 1220.0, 0.791, 5950.0}},
    {"VJQPNX410", {-0.19, 78.1, 4.12, 3.9, 23.9, 1480.0, 0.67, 4500.0}},
    {"Corbeck412Ravik", {-0.38, 74.9, 2.21, 3.4, 22.6, 2202.0, 0.788, 4510.0}},
    {"Zandrel_112", {-1.18, 90.6, 2.35, 3.34, 21.4, 1327.0, 0.801, 7020.0}},
    {"Trumbell_PLW_137_7014", {-0.56, 67.7, 3.76, 4.47, 17.0, 1712.0, 0.707, 5080.0}},
    {"Brd1960aQ30", {-0.16, 85.0, 3.48, 2.35, 24.2, 2012.0, 0.65, 4300.0}},
    {"Brd1960tvHLQ", {-0.25, 96.6, 3.46, 3.41, 20.6, 1765.0, 0.657, 7640.0}},
    {"Brd212Tryx100", {-1.1, 84.1, 3.12, 3.27, 15.2, 2168.0, 0.815, 3680.0}},
    {"Brd412Tryx100", {0.72, 74.5, 2.28, 2.85, 24.8, 2289.0, 0.63, 7660.0}},
    {"Brd412W1265", {-1.49, 58.1, 2.42, 3.02, 16.4, 1683.0, 0.809, 6060.0}},
    {"BrdW12K30TWQ", {-1.23, 82.8, 1.65, 4.29, 20.5, 850.0, 0.724, 2520.0}},
    {"Bradwyn_PLK800_1960A", {0.62, 62.1, 2.87, 3.07, 23.7, 2477.0, 0.837, 7370.0}},
    {"Hsk412DMMTClosed", {-0.57, 52.3, 3.15, 4.79, 24.8, 770.0, 0.605, 6130.0}},
    {"Hsk_MkIIWPlus_OJP12T", {0.39, 84.8, 3.68, 3.15, 15.6, 1974.0, 0.754, 6660.0}},
    {"Hsk_DornavexTrad_WickerantQ30", {-1.25, 70.9, 2.85, 4.86, 25.9, 1989.0, 0.621, 4870.0}},
    {"Bdw_Vantrel_Slant_Wickerant_W12Vintage", {-0.73, 64.3, 1.69, 2.72, 14.3, 1720.0, 0.781, 3570.0}},
    {"SelvinDLW412", {0.34, 91.7, 2.7, 2.5, 15.6, 1764.0, 0.824, 4400.0}},
    {"Gorrish5150_4x12_Wentmoor_1200", {0.58, 78.5, 1.9, 2.73, 23.7, 1453.0, 0.745, 5410.0}},
    {"Nubbick210", {0.11, 67.9, 2.53, 4.57, 22.4, 1765.0, 0.683, 8170.0}},
    {"VatTessaChorus_VNQ120", {-1.37, 88.0, 2.82, 2.82, 19.9, 1574.0, 0.825, 2690.0}},
    {"Ket_4x12_Slant_W12K", {0.56, 80.3, 3.16, 3.24, 26.3, 1455.0, 0.685, 7260.0}},
    {"RelmKV30_Wickerant_W12_Alinco_Blue", {-0.79, 59.9, 4.35, 4.51, 20.1, 1986.0, 0.771, 6290.0}},
};

// Cabinets loaded with the same speakers, wired the same way, present the same load: these ids carry the
// curve of the id beside them.
const std::pair<const char*, const char*> kSharedCurves[] = {
    {"Qor5150iii_4x12_Wickerant_W12_QOR", "Qor5150iii_412st"},
    {"Qrn65KessaKWAZ120f", "Qrn65MqtKWAZ120f"},
    {"QrnBluesVzkLTD_PorrickSpecial", "QrnOrrick_Porrick_Special"},
    {"QrnKssRvbZqCream_w12neo", "QrnMqtRvbZqCream_w12neo"},
    {"QrnKssRvb_Porrick_Y12J", "QrnMqtRvb_y12j"},
    {"Nostel_DW4x12_Q30_Hollern", "Nostel_DW4x12_Hollern_Q30"},
    {"Brd1960aQ30Alt", "Brd1960aQ30"},
    {"RelmKV30_Wickerant_Hollern", "RelmKV30_Wickerant_W12_Alinco_Blue"},
};

// The "User" curve is the reference load: its shape, held to the values measured at these indices
// (20, 50, 55, 56, 100, 200, 1000, 5000, 10000 and 20000 Hz through frequencyToIndex).
const SpeakerCurveShape kUserShape = {0.075, 55.25, 2.59, 2.05, 19.0, 958.0, 0.77, 2530.0};
// Indices must ascend without repeats, because the cubic through the pins divides by the distance
// between neighbours. An index comes from truncation: 56 Hz gives 36 / 19980 * 19979 = 35.998,
// hence 35.
const CurvePin kUserPins[] = {
    {0, -1.96f},  {29, 5.45f},  {34, 6.38f},   {35, 6.44f},   {79, 1.59f},
    {179, 0.91f}, {979, 3.90f}, {4979, 5.24f}, {9979, 4.22f}, {19979, 2.66f},
};

const char* const kUserId = "User";
const char* const kNoneId = "None";

// The map and zeros only point into curves, which owns the data. A copy of this struct would still
// point into the deque it was copied from.
struct CurveTable
{
    std::deque<SpeakerImpedanceCurve> curves; // a deque: adding a curve moves none of the others
    // Several ids may point at one curve.
    std::unordered_map<std::string, const SpeakerImpedanceCurve*> byId;
    // Null only until buildCurveTable adds the zero curve; the lookup dereferences it for an
    // unknown id without a check.
    const SpeakerImpedanceCurve* zeros = nullptr;
};

CurveTable buildCurveTable()
{
    CurveTable table;
    for (const NamedShape& named : kNamedShapes) {
        // emplace keeps an existing entry, so of two rows with the same id the first would win,
        // though the second curve would still be computed and stored.
        table.byId.emplace(named.sicId, &table.curves.emplace_back(makeSpeakerCurve(named.shape)));
    }
    // Has to follow the loop above, since sameAs is searched for in the map as filled so far.
    // "Brd1960aQ30Alt" gets the pointer stored for "Brd1960aQ30", and no second curve is computed.
    for (const auto& [sicId, sameAs] : kSharedCurves) {
        // Built before main: a slip in these constants must leave a zero curve, not abort the program.
        const auto shared = table.byId.find(sameAs);
        if (shared != table.byId.end()) {
            table.byId.emplace(sicId, shared->second);
        }
    }
    // The one curve with pins: index 35, about 55 Hz, holds exactly 6.44f whatever kUserShape
    // alone would give there.
    table.byId.emplace(kUserId, &table.curves.emplace_back(makeSpeakerCurve(
                                    kUserShape, {std::begin(kUserPins), std::end(kUserPins)})));
    // Calls the vector's count-and-value constructor, which makes 19980 entries of 0 dB.
    table.zeros = &table.curves.emplace_back(kSpeakerImpedanceCurveLength, 0.0f);
    table.byId.emplace(kNoneId, table.zeros);
    // Moving a deque out leaves its elements at their addresses, so the pointers in byId and zeros
    // still hold in the caller's table.
    return table;
}

const CurveTable& curveTable()
{
    // The language runs this initialiser once: a thread that arrives during the build waits for
    // it. If the build throws, the static stays uninitialised and the next call starts over.
    static const CurveTable table = buildCurveTable();
    return table;
}

} // namespace

void prepareSpeakerImpedanceCurves()
{
    // Everything the build reads above is constant-initialised, so it may run whenever this is called. A
    // failed build leaves the table to the first lookup, which tries again.
    try {
        // The future has to outlive this call, because the destructor of a future from std::async
        // waits for its task: a temporary would block here until the table was done. Being static,
        // it also keeps later calls from launching a second build once the first launch has
        // succeeded.
        static const std::future<void> building = std::async(std::launch::async, [] {
            try {
                // The returned reference is dropped; what counts is that the static inside
                // curveTable is now filled.
                curveTable();
            } catch (...) {
            }
        });
    } catch (const std::system_error&) {
        // No thread to build on: the first lookup builds the table.
    }
}

const SpeakerImpedanceCurve& getSpeakerImpedanceCurve(std::string const& sicId)
{
    const CurveTable& table = curveTable();
    const auto found = table.byId.find(sicId);
    // Both branches name a curve inside the static table, so nothing is copied and the reference
    // outlives the call.
    return found == table.byId.end() ? *table.zeros : *found->second;
}

std::uint64_t frequencyToIndex(float hz)
{
    // Negated so that NaN, which fails every ordered comparison, also takes this branch. Testing
    // hz < 20.0f would let NaN through to the integer conversion below, where it is undefined.
    if (!(hz >= 20.0f)) {
        return 0;
    }
    // A span of 19980 Hz is spread over 19979 steps, and the cast then drops the fraction: 1000 Hz
    // gives 980 / 19980 * 19979 = 979.95, hence 979. The min holds anything higher, infinity
    // included, at 19979, the last entry.
    const float t = (std::min(hz, 20000.0f) - 20.0f) / 19980.0f * 19979.0f;
    return static_cast<std::uint64_t>(t);
}

} // namespace zorv
