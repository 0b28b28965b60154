/*
 * Loads the assets document, a JSON object of units and knob layouts, and answers from it where a
 * unit's images are and how its controls are laid out and labelled. A prefetch object can read and
 * parse the document on a worker thread; setDataSource takes that result when the path matches and
 * otherwise reads the document itself. Most lookups start at the unit's record and fall back, key
 * by key, to the placeholder block's. The prefetch slot is shared between threads and guarded by a
 * mutex, while the const lookups only read what the last load stored.
 */
#include "signal-chain/AssetsProvider.h"

#include "log/Logger.h"

#include <QFile>
#include <QResource>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <limits>
#include <mutex>
#include <stdexcept>

// The built-in document sits in a static library; naming its resource here keeps the linker from dropping
// it. Q_INIT_RESOURCE has to be used outside any namespace.
static void initAssetsResource()
{
    Q_INIT_RESOURCE(zq_signal_chain);
}

namespace {

const QString kUnitImagePrefix = QStringLiteral("qrc:/vexaapp-assets/");
const QString kParameterImagePrefix = QStringLiteral("qrc:/assets/parameters/");
const QString kLegendImagePrefix = QStringLiteral("qrc:/assets/legends/");
const QString kIndicatorImagePrefix = QStringLiteral("qrc:/indicators/");
const QString kFootswitchImagePrefix = QStringLiteral("qrc:/assets/footswitches/");

const QString kParametersKey = QStringLiteral("parameters");
const QString kControlsKey = QStringLiteral("controls");
const QString kLabelKey = QStringLiteral("label");
const QString kTypeKey = QStringLiteral("type");

// JSON null counts as absent, so a unit can write null to get the placeholder's value. False, 0
// and an empty string are defined and stop the fallback.
bool isDefined(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

// "7" becomes "07"; "12" and "100" stay as they are, since the text is never cut.
QString padFrame(const QString& frame)
{
    return frame.rightJustified(2, QLatin1Char('0'));
}

// Empty parts vanish and shift what follows: "a,,b" has b at index 1. Spaces are kept, and a value
// that is not a string gives an empty list.
QStringList commaSeparated(const QJsonValue& value)
{
    return value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList stringsOf(const QJsonValue& value)
{
    QStringList strings;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& element : array) {
        if (element.isString()) {
            strings.append(element.toString());
        }
    }
    return strings;
}

void logAssets(spdlog::level::level_enum level, const QString& text)
{
    Logger::get().write(LogCategory::Generic, level, text.toStdString());
}

// Never holds more than the cap and one chunk, so that a huge file is refused before it reaches memory.
QByteArray readDocument(const QString& path)
{
    const QString cannotOpen = QStringLiteral("AssetsProvider: cannot open assets json");
    // Only regular files (and resources): a FIFO or a device would block or never end.
    if (!QFileInfo(path).isFile()) {
        throw std::runtime_error(cannotOpen.toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error(cannotOpen.toStdString());
    }
    const auto tooLarge = [&cannotOpen] {
        return std::runtime_error(
            (cannotOpen + QStringLiteral(" (larger than %1 bytes)").arg(AssetsProvider::kMaxDocumentBytes))
                .toStdString());
    };
    // For a resource this is the only check of the cap, because the branch below returns without
    // reaching the loop.
    if (file.size() > AssetsProvider::kMaxDocumentBytes) {
        throw tooLarge();
    }
    // A resource has a fixed size and its bytes are at hand: taken as they are, not copied chunk by chunk.
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid()) {
            return resource.uncompressedData();
        }
    }
    // In chunks rather than by the announced size: the file may grow while it is read.
    constexpr qint64 kChunkBytes = 64 * 1024;
    QByteArray content;
    // The announced size has passed the cap by now, so a huge one never gets as far as this
    // allocation.
    content.reserve(static_cast<int>(file.size()));
    for (QByteArray chunk = file.read(kChunkBytes); !chunk.isEmpty(); chunk = file.read(kChunkBytes)) {
        content.append(chunk);
        if (content.size() > AssetsProvider::kMaxDocumentBytes) {
            throw tooLarge();
        }
    }
    // An empty chunk ends the loop both at the end of the file and on a read error. Without this
    // check a half-read document would be passed on as whole.
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error(cannotOpen.toStdString());
    }
    return content;
}

// Hands out a reference to the pointer itself, so callers can set it as well as read it. Hold
// prefetchMutex() around both.
AssetsDocumentPrefetch*& currentPrefetch()
{
    static AssetsDocumentPrefetch* prefetch = nullptr;
    return prefetch;
}

std::mutex& prefetchMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString documentPath(std::optional<QFileInfo> const& file)
{
    // The prefetch and the provider both build their path here, and take() compares the two as
    // strings. A relative name is resolved against the working directory at the time of the call,
    // so a change of directory in between makes them differ.
    return (file ? *file : QFileInfo(AssetsProvider::kDefaultDocumentPath)).absoluteFilePath();
}

} // namespace

AssetsDocumentPrefetch::AssetsDocumentPrefetch(std::optional<QFileInfo> const& file)
    : mPath(documentPath(file))
{
    // Has to come before the worker starts, which may open the built-in document at once.
    initAssetsResource();
    // std::async copies mPath and read is static, so the worker touches no member of this object.
    mParsed = std::async(std::launch::async, &AssetsDocumentPrefetch::read, mPath);
    std::lock_guard lock(prefetchMutex());
    // A later prefetch simply replaces an earlier one in the slot; the earlier result is then out
    // of take()'s reach.
    currentPrefetch() = this;
}

AssetsDocumentPrefetch::~AssetsDocumentPrefetch()
{
    {
        // Leaves the slot before waiting, so take() can no longer find an object that is going
        // away. The comparison keeps an older prefetch from clearing the slot of a newer one.
        std::lock_guard lock(prefetchMutex());
        if (currentPrefetch() == this)
            currentPrefetch() = nullptr;
    }
    // After take() has called get() the future is no longer valid and there is nothing to wait
    // for.
    if (mParsed.valid())
        mParsed.wait();
}

AssetsDocumentPrefetch::Parsed AssetsDocumentPrefetch::read(QString const& path)
{
    Parsed parsed;
    try {
        parsed.document = QJsonDocument::fromJson(readDocument(path), &parsed.error);
    } catch (...) {
        // The exception travels as data, and setDataSource rethrows it on its own thread, so a
        // failure looks the same whether or not the document was prefetched. Bad JSON is no
        // exception: it leaves a null document and the reason in parsed.error.
        parsed.failure = std::current_exception();
    }
    return parsed;
}

std::optional<AssetsDocumentPrefetch::Parsed> AssetsDocumentPrefetch::take(QString const& path)
{
    std::lock_guard lock(prefetchMutex());
    auto* prefetch = currentPrefetch();
    if (!prefetch || prefetch->mPath != path || !prefetch->mParsed.valid())
        return std::nullopt;
    // Blocks until the worker is done, with the mutex held. That cannot deadlock because read()
    // never takes this mutex, and it keeps the destructor from finishing meanwhile. get() empties
    // the future, so the result goes out once: a second provider for the same path reads the
    // document itself.
    return prefetch->mParsed.get();
}

AssetsProvider::AssetsProvider(std::optional<QFileInfo> file, QObject* parent) : QObject(parent)
{
    initAssetsResource();
    setDataSource(documentPath(file));
}

void AssetsProvider::setDataSource(const QString& path)
{
    auto prefetched = AssetsDocumentPrefetch::take(path);
    auto const parsed = prefetched ? std::move(*prefetched) : AssetsDocumentPrefetch::read(path);
    // Thrown before a member is touched, so a document that cannot be read leaves the earlier data
    // in place.
    if (parsed.failure)
        std::rethrow_exception(parsed.failure);
    const QJsonDocument& document = parsed.document;
    const QJsonParseError& error = parsed.error;
    // Malformed JSON is logged and not thrown: the load goes on with an empty root.
    if (document.isNull()) {
        logAssets(spdlog::level::critical,
                  QStringLiteral("Assets json %1: %2 at offset %3")
                      .arg(path, error.errorString(), QString::number(error.offset)));
    } else if (!document.isObject()) {
        logAssets(spdlog::level::critical,
                  QStringLiteral("Assets json %1: the document is not an object").arg(path));
    } else {
        logAssets(spdlog::level::info, QStringLiteral("QJsonDocument (%1) init success").arg(path));
    }

    // object() gives an empty object for a null or non-object document. The maps below are then
    // emptied, and lookups return empty texts and zeros instead of values from the earlier
    // document.
    const QJsonObject root = document.object();
    mModules = root.value(QStringLiteral("modules")).toObject();
    mKnobLayouts = root.value(QStringLiteral("defaultKnobLayouts")).toObject();
    // Read from mModules, so it must follow that assignment. It is kept apart because the
    // fallbacks consult it constantly, and going through getNode would log a warning whenever the
    // block is absent.
    mPlaceholder = mModules.value(kPlaceholderBlockId).toObject();
    mDocumentPath = path;
}

QJsonValue AssetsProvider::getNode(const QString& unitId) const
{
    QJsonValue node = mModules.value(unitId);
    // An empty id is looked up like the others but without a warning. The undefined value returned
    // turns into an empty object at the callers' toObject().
    if (node.isUndefined() && !unitId.isEmpty()) {
        logAssets(spdlog::level::warn,
                  QStringLiteral("No record for node: %1 in %2").arg(unitId, mDocumentPath));
    }
    return node;
}

QJsonValue AssetsProvider::retrieveProperty(const QString& unitId, const QString& key) const
{
    QJsonValue value = getNode(unitId).toObject().value(key);
    // The fallback replaces the whole value under the key and merges nothing: a unit's own
    // "parameters" object hides the placeholder's here. The narrower lookups below repeat the
    // fallback one level down for that reason.
    return isDefined(value) ? value : mPlaceholder.value(key);
}

QJsonValue AssetsProvider::retrieveDefaultProperty(const QString& key) const
{
    return mPlaceholder.value(key);
}

QJsonValue AssetsProvider::retrieveParametersProperty(const QString& unitId, const QString& key) const
{
    QJsonValue value = retrieveProperty(unitId, kParametersKey).toObject().value(key);
    // A unit whose "parameters" has "order" but no "layout" keeps its own order and takes the
    // placeholder's layout.
    return isDefined(value) ? value : mPlaceholder.value(kParametersKey).toObject().value(key);
}

QJsonValue AssetsProvider::retrieveParametersControlProperty(const QString& unitId,
                                                             const QString& parameterId,
                                                             const QString& key) const
{
    // The fallback stops at "controls". A unit without that object uses the placeholder's
    // controls, but once it has one, a parameter missing there gives undefined even if the
    // placeholder describes it. Missing steps pass through as empty objects, so the chain needs no
    // checks.
    return retrieveParametersProperty(unitId, kControlsKey)
        .toObject()
        .value(parameterId)
        .toObject()
        .value(key);
}

QJsonValue AssetsProvider::retrieveParametersLabelProperty(const QString& unitId, const QString& key) const
{
    // Third level of the same fallback: a unit whose label sets only "font" still takes "color"
    // and "size" from the placeholder's label.
    QJsonValue value = retrieveParametersProperty(unitId, kLabelKey).toObject().value(key);
    return isDefined(value)
               ? value
               : mPlaceholder.value(kParametersKey).toObject().value(kLabelKey).toObject().value(key);
}

QString AssetsProvider::nodeImagePath(const QString& unitId, const QString& key) const
{
    // Reads the unit's record without the placeholder. An unknown unit or missing key gives the
    // bare prefix, which assetExists() reports as no asset.
    return kUnitImagePrefix + getNode(unitId).toObject().value(key).toString();
}

QString AssetsProvider::staticNodeImagePath(const QString& unitId) const
{
    return nodeImagePath(unitId, QStringLiteral("static"));
}

QString AssetsProvider::detailedNodeImagePath(const QString& unitId) const
{
    return nodeImagePath(unitId, QStringLiteral("detailed"));
}

QString AssetsProvider::staticNodeImagePathOrPlaceholderPath(const QString& unitId) const
{
    QString path = staticNodeImagePath(unitId);
    return assetExists(path) ? path : kPlaceholderBlockStaticImagePath;
}

QString AssetsProvider::alternativeNodeImagePath(const QString& unitId, const QString& key, int index) const
{
    const QStringList names = commaSeparated(retrieveProperty(unitId, key));
    if (names.isEmpty()) {
        return kUnitImagePrefix;
    }
    // With "a,b", index 1 picks b, while 5 or -1 falls back to a.
    return kUnitImagePrefix + ((index >= 0 && index < names.size()) ? names.at(index) : names.first());
}

QString AssetsProvider::alternativeStaticNodeImagePath(const QString& unitId, int index) const
{
    return alternativeNodeImagePath(unitId, QStringLiteral("altStatic"), index);
}

QString AssetsProvider::alternativeDetailedNodeImagePath(const QString& unitId, int index) const
{
    return alternativeNodeImagePath(unitId, QStringLiteral("altDetailed"), index);
}

bool AssetsProvider::assetExists(QString path)
{
    // The bare prefix names no image, yet as a resource directory it could pass the existence
    // check below.
    if (path == kUnitImagePrefix) {
        return false;
    }
    // Only the URL scheme goes: an asset name may itself contain the letters "qrc".
    if (path.startsWith(QLatin1String("qrc:"))) {
        // Removes three characters and keeps the colon, because QFile knows resources by ":/":
        // "qrc:/indicators/x" becomes ":/indicators/x".
        path.remove(0, 3);
    }
    return QFile::exists(path);
}

QStringList AssetsProvider::tags(const QString& unitId) const
{
    return stringsOf(retrieveProperty(unitId, QStringLiteral("tags")));
}

QString AssetsProvider::defaultCabinet(const QString& unitId) const
{
    return retrieveProperty(unitId, QStringLiteral("defaultCab")).toString();
}

QStringList AssetsProvider::alternativeCabinets(const QString& unitId) const
{
    return commaSeparated(retrieveProperty(unitId, QStringLiteral("altCab")));
}

QString AssetsProvider::nodePanelStyle(const QString& unitId) const
{
    return retrieveProperty(unitId, QStringLiteral("panelStyle")).toString();
}

bool AssetsProvider::isCombo(const QString& unitId) const
{
    // Told from the name of the static image, which has to end in the suffix: "amp_combo" counts,
    // "amp_combo.png" does not.
    return retrieveProperty(unitId, QStringLiteral("static")).toString().endsWith(QLatin1String("_combo"));
}

QPoint AssetsProvider::objectPosition(const QString& unitId, const QString& key) const
{
    const QJsonObject object = retrieveProperty(unitId, key).toObject();
    const QJsonValue x = object.value(QStringLiteral("x"));
    const QJsonValue y = object.value(QStringLiteral("y"));
    // Both coordinates are needed: a lone x of 12 gives (0, 0), not (12, 0). A fractional
    // coordinate such as 12.5 reads as 0, since toInt() accepts whole numbers only.
    if (!isDefined(x) || !isDefined(y)) {
        return {0, 0};
    }
    return {x.toInt(), y.toInt()};
}

QPoint AssetsProvider::indicatorPosition(const QString& unitId) const
{
    return objectPosition(unitId, QStringLiteral("indicator"));
}

QString AssetsProvider::indicatorImagePath(const QString& unitId, bool on) const
{
    const QString type =
        retrieveProperty(unitId, QStringLiteral("indicator")).toObject().value(kTypeKey).toString();
    // Without a type the path is empty, not a prefix with only the state on it. Type "led" when on
    // gives "qrc:/indicators/led_on".
    if (type.isEmpty()) {
        return {};
    }
    return kIndicatorImagePrefix + type + (on ? QLatin1String("_on") : QLatin1String("_off"));
}

QPoint AssetsProvider::bypassSwitchPosition(const QString& unitId) const
{
    return objectPosition(unitId, QStringLiteral("footswitch"));
}

QString AssetsProvider::bypassSwitchImagePath(const QString& unitId) const
{
    const QString type =
        retrieveProperty(unitId, QStringLiteral("footswitch")).toObject().value(kTypeKey).toString();
    if (type.isEmpty()) {
        return {};
    }
    return kFootswitchImagePrefix + type;
}

bool AssetsProvider::hasFootswitch(const QString& unitId) const
{
    // Asks the unit's own record only. bypassSwitchImagePath() falls back to the placeholder, so
    // it can return an image for a unit that answers false here.
    return isDefined(getNode(unitId).toObject().value(QStringLiteral("footswitch")));
}

QPoint AssetsProvider::parametersLayoutPosition(const QString& unitId) const
{
    // The "parameters" object carries x and y beside the layout keys. It is taken whole, so a unit
    // that has the object but no coordinates gets (0, 0), not the placeholder's position.
    return objectPosition(unitId, kParametersKey);
}

std::pair<int, int> AssetsProvider::parametersSpacing(const QString& unitId) const
{
    return {retrieveParametersProperty(unitId, QStringLiteral("horizontalSpacing")).toInt(),
            retrieveParametersProperty(unitId, QStringLiteral("verticalSpacing")).toInt()};
}

QString AssetsProvider::parametersLayout(const QString& unitId) const
{
    return retrieveParametersProperty(unitId, QStringLiteral("layout")).toString();
}

std::pair<int, int> AssetsProvider::parametersLayoutData(const QString& layoutName) const
{
    // An unknown layout name gives an empty object, and so no limit on either count.
    const QJsonObject layout = mKnobLayouts.value(layoutName).toObject();
    // An absent count means no limit; a count that is present but unusable means none at all.
    const auto count = [&layout](const QString& key) {
        const QJsonValue value = layout.value(key);
        // A count of 4 stays 4; null, "4" as a string and 2.5 all become 0.
        return value.isUndefined() ? std::numeric_limits<int>::max() : value.toInt(0);
    };
    return {count(QStringLiteral("rows")), count(QStringLiteral("max"))};
}

QStringList AssetsProvider::parametersList(const QString& unitId) const
{
    // An empty "order" array is defined, so it gives an empty list instead of the placeholder's
    // order.
    return stringsOf(retrieveParametersProperty(unitId, QStringLiteral("order")));
}

int AssetsProvider::pageIndicatorOffset(const QString& unitId) const
{
    return retrieveParametersProperty(unitId, QStringLiteral("pageIndicatorOffset")).toInt();
}

QString AssetsProvider::parameterImage(const QString& unitId, const QString& parameterId,
                                       const QString& frame) const
{
    // Endless encoders are drawn with one image whatever their position.
    static const QSet<QString> kFramelessAssets{QStringLiteral("knob_synth_encoder")};

    const QString asset =
        retrieveParametersControlProperty(unitId, parameterId, QStringLiteral("asset")).toString();
    if (kFramelessAssets.contains(asset)) {
        return kParameterImagePrefix + asset;
    }
    // Asset "knob_black" with frame "7" gives "qrc:/assets/parameters/knob_black_07".
    return kParameterImagePrefix + asset + QLatin1Char('_') + padFrame(frame);
}

QString AssetsProvider::parameterImagePath(const QString& unitId, const QString& parameterId, int index) const
{
    // With positions "0,4,8", index 1 is drawn with frame 04; without positions the index itself
    // is the frame, 01.
    const std::optional<QString> frame = mappedKnobPosition(unitId, parameterId, index);
    return parameterImage(unitId, parameterId, frame ? *frame : QString::number(index));
}

QString AssetsProvider::twoPositionToggleImagePath(const QString& unitId, const QString& parameterId,
                                                   bool on) const
{
    // Unmapped toggles use the strip's first and third frames.
    const std::optional<QString> frame = mappedKnobPosition(unitId, parameterId, on ? 1 : 0);
    // A map has one entry per state, off first: "3,5" draws 03 for off and 05 for on. Without it
    // the frames are 00 and 02.
    return parameterImage(unitId, parameterId, frame ? *frame : QString::number(on ? 2 : 0));
}

QString AssetsProvider::multiParameterImagePath(const QString& unitId, const QString& parameterId, int frame,
                                                int choiceIndex) const
{
    // The map is indexed by the choice, while the fallback uses the frame the caller worked out.
    // For choice 2 and frame 11, positions "0,5,9" give 09, and no positions give 11.
    const std::optional<QString> mapped = mappedKnobPosition(unitId, parameterId, choiceIndex);
    return parameterImage(unitId, parameterId, mapped ? *mapped : QString::number(frame));
}

std::optional<QString> AssetsProvider::mappedKnobPosition(const QString& unitId, const QString& parameterId,
                                                          int index) const
{
    const QStringList positions =
        commaSeparated(retrieveParametersControlProperty(unitId, parameterId, QStringLiteral("positions")));
    // No map is a normal case and passes silently; only an index outside an existing map is
    // logged. Both return nullopt, so the callers use their own frame.
    if (positions.isEmpty()) {
        return std::nullopt;
    }
    if (index >= 0 && index < positions.size()) {
        return positions.at(index);
    }
    logAssets(spdlog::level::warn,
              QStringLiteral("Invalid knob positions configuration for node: %1, parameter: %2")
                  .arg(unitId, parameterId));
    return std::nullopt;
}

QString AssetsProvider::sliderHandleImagePath(const QString& unitId, const QString& parameterId) const
{
    // A handle is a single image, so the asset name gets no frame number.
    return kParameterImagePrefix +
           retrieveParametersControlProperty(unitId, parameterId, QStringLiteral("asset")).toString();
}

QString AssetsProvider::cabinetSettingsParameterImagePath(int index) const
{
    return kParameterImagePrefix + QStringLiteral("knob_mixer_silver_") + padFrame(QString::number(index));
}

QString AssetsProvider::parameterLegend(const QString& unitId, const QString& parameterId) const
{
    const QString legend =
        retrieveParametersControlProperty(unitId, parameterId, QStringLiteral("legend")).toString();
    // An empty text keeps the control without a legend; the prefix alone would look like an image
    // path.
    return legend.isEmpty() ? QString() : kLegendImagePrefix + legend;
}

QString AssetsProvider::parameterShadow(const QString& unitId, const QString& parameterId) const
{
    const QString shadow =
        retrieveParametersControlProperty(unitId, parameterId, QStringLiteral("shadow_asset")).toString();
    // Shadows are stored under the legends prefix.
    return shadow.isEmpty() ? QString() : kLegendImagePrefix + shadow;
}

QString AssetsProvider::cabinetSettingsParameterLegend(const QString& parameterId) const
{
    // The blend knob has its own legend; other ids, the two pan knobs among them, get the
    // left-right one.
    return kLegendImagePrefix + (parameterId == QLatin1String("dualcabblend")
                                     ? QStringLiteral("clock_dot_1_2")
                                     : QStringLiteral("clock_dot_l_r"));
}

bool AssetsProvider::isParameterLabelHidden(const QString& unitId, const QString& parameterId) const
{
    // Only a JSON true hides the label: 1 or "true" as a string reads as false.
    return retrieveParametersControlProperty(unitId, parameterId, QStringLiteral("is_label_hidden")).toBool();
}

QString AssetsProvider::parameterLabelFont(const QString& unitId) const
{
    return retrieveParametersLabelProperty(unitId, QStringLiteral("font")).toString();
}

QString AssetsProvider::parameterLabelColor(const QString& unitId) const
{
    return retrieveParametersLabelProperty(unitId, QStringLiteral("color")).toString();
}

QString AssetsProvider::parameterLabelPosition(const QString& unitId) const
{
    return retrieveParametersLabelProperty(unitId, QStringLiteral("position")).toString();
}

int AssetsProvider::parameterLabelFontSize(const QString& unitId) const
{
    // The size must be a whole JSON number: "12" in quotes gives 0. It is defined all the same, so
    // the placeholder's size does not step in.
    return retrieveParametersLabelProperty(unitId, QStringLiteral("size")).toInt();
}

QString AssetsProvider::parameterLabelFontStyle(const QString& unitId) const
{
    return retrieveParametersLabelProperty(unitId, QStringLiteral("style")).toString();
}

int AssetsProvider::parameterLabelInset(const QString& unitId) const
{
    return retrieveParametersLabelProperty(unitId, QStringLiteral("inset")).toInt();
}

QColor AssetsProvider::parameterLabelShadowColor(const QString&) const
{
    return QColor(80, 80, 80);
}

bool AssetsProvider::parameterLabelShadowEnabled(const QString& unitId) const
{
    // Fixed here by exact, case-sensitive unit id; the document has no say in it.
    return unitId == QLatin1String("ACD_ZqShimmer") || unitId == QLatin1String("ACD_Snevvel");
}

bool AssetsProvider::parameterLabelsMustBeInUppercase(const QString& unitId) const
{
    // Uppercase is the rule, also for unknown and empty ids; only these two units keep their
    // labels as written.
    return unitId != QLatin1String("ACD_KLRYoraVel") && unitId != QLatin1String("ACD_KLRYoraVelCabIR");
}
