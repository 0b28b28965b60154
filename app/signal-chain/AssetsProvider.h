#pragma once

#include <QColor>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <exception>
#include <future>
#include <optional>
#include <utility>

// Reads and parses a UI extender document on a thread of its own, so that the rest of start-up goes on
// meanwhile: the first `AssetsProvider::setDataSource` for the same path takes the parsed document instead
// of reading the file again. At most one exists at a time; its destructor waits for the thread, so a
// document nobody took is never left being read.
class AssetsDocumentPrefetch
{
public:
    // The document an AssetsProvider built with `file` would read.
    explicit AssetsDocumentPrefetch(std::optional<QFileInfo> const& file);
    ~AssetsDocumentPrefetch();
    AssetsDocumentPrefetch(AssetsDocumentPrefetch const&) = delete;
    AssetsDocumentPrefetch& operator=(AssetsDocumentPrefetch const&) = delete;

    struct Parsed
    {
        QJsonDocument document;
        QJsonParseError error{};
        // Set when the file could not be read; rethrown where the document is taken.
        std::exception_ptr failure;
    };
    static Parsed read(QString const& path);
    // The parsed document of `path` when a prefetch of that path is under way and not yet taken; waits
    // for it. Empty otherwise.
    static std::optional<Parsed> take(QString const& path);

private:
    QString mPath;
    std::future<Parsed> mParsed;
};

// How units look: images in the chain and on the panel, panel furniture, knob layouts and label styles,
// all read from the UI extender document. A unit without a record of its own, or without a key in its
// record, is answered from the placeholder record, one level deep. Constructed once at start-up and lent
// by const reference to the models that draw units; GUI thread only.
class AssetsProvider : public QObject
{
    Q_OBJECT

public:
    inline static const QString kPlaceholderBlockId = QStringLiteral("ACD_PlaceholderBlock");
    inline static const QString kPlaceholderParameterId = QStringLiteral("param");
    inline static const QString kExternalCabinetStaticImagePath =
        QStringLiteral("qrc:/vexaapp-assets/speaker_cab_settings");
    inline static const QString kDualCabinetStaticImagePath = QStringLiteral("qrc:/vexaapp-assets/dual_cab");
    inline static const QString kPlaceholderBlockStaticImagePath =
        QStringLiteral("qrc:/vexaapp-assets/placeholder_block");
    static constexpr int kParameterLabelShadowSamples = 25;

    // The built-in document's resource path.
    inline static const QString kDefaultDocumentPath =
        QStringLiteral(":/vexaapp-assets/metadata/PLOV_extender.json");
    // A larger document is refused before anything is read into memory.
    static constexpr qint64 kMaxDocumentBytes = 8 * 1024 * 1024;

    // Reads the given file (a relative path is taken from the working folder), or the built-in document
    // when none is given. Throws std::runtime_error when the file cannot be read.
    explicit AssetsProvider(std::optional<QFileInfo> file, QObject* parent = nullptr);

    // Replaces every table with the content of the document at `path`. A file that cannot be read throws
    // std::runtime_error and leaves the tables as they were; a file that is not a JSON object is logged and
    // leaves the tables empty.
    void setDataSource(const QString& path);

    // Record access. "Defined" means neither undefined nor null.
    QJsonValue getNode(const QString& unitId) const;
    QJsonValue retrieveProperty(const QString& unitId, const QString& key) const;
    QJsonValue retrieveDefaultProperty(const QString& key) const;
    QJsonValue retrieveParametersProperty(const QString& unitId, const QString& key) const;
    QJsonValue retrieveParametersControlProperty(const QString& unitId, const QString& parameterId,
                                                 const QString& key) const;
    QJsonValue retrieveParametersLabelProperty(const QString& unitId, const QString& key) const;

    // Unit images and facts. The image operations read the unit's own record only.
    QString nodeImagePath(const QString& unitId, const QString& key) const;
    QString staticNodeImagePath(const QString& unitId) const;
    QString detailedNodeImagePath(const QString& unitId) const;
    QString staticNodeImagePathOrPlaceholderPath(const QString& unitId) const;
    QString alternativeNodeImagePath(const QString& unitId, const QString& key, int index) const;
    QString alternativeStaticNodeImagePath(const QString& unitId, int index) const;
    QString alternativeDetailedNodeImagePath(const QString& unitId, int index) const;
    static bool assetExists(QString path);
    QStringList tags(const QString& unitId) const;
    QString defaultCabinet(const QString& unitId) const;
    QStringList alternativeCabinets(const QString& unitId) const;
    QString nodePanelStyle(const QString& unitId) const;
    bool isCombo(const QString& unitId) const;

    // Panel furniture.
    QPoint objectPosition(const QString& unitId, const QString& key) const;
    QPoint indicatorPosition(const QString& unitId) const;
    QString indicatorImagePath(const QString& unitId, bool on) const;
    QPoint bypassSwitchPosition(const QString& unitId) const;
    QString bypassSwitchImagePath(const QString& unitId) const;
    bool hasFootswitch(const QString& unitId) const;

    // Parameter area. The pairs are (horizontal, vertical) spacing and (rows, knobs per row); a layout
    // without a limit reports the largest int.
    QPoint parametersLayoutPosition(const QString& unitId) const;
    std::pair<int, int> parametersSpacing(const QString& unitId) const;
    QString parametersLayout(const QString& unitId) const;
    std::pair<int, int> parametersLayoutData(const QString& layoutName) const;
    QStringList parametersList(const QString& unitId) const;
    int pageIndicatorOffset(const QString& unitId) const;

    // Controls. Frames are numbered image strips; "positions" in a control record maps a choice to a frame.
    QString parameterImage(const QString& unitId, const QString& parameterId, const QString& frame) const;
    QString parameterImagePath(const QString& unitId, const QString& parameterId, int index) const;
    QString twoPositionToggleImagePath(const QString& unitId, const QString& parameterId, bool on) const;
    QString multiParameterImagePath(const QString& unitId, const QString& parameterId, int frame,
                                    int choiceIndex) const;
    std::optional<QString> mappedKnobPosition(const QString& unitId, const QString& parameterId,
                                              int index) const;
    QString sliderHandleImagePath(const QString& unitId, const QString& parameterId) const;
    QString cabinetSettingsParameterImagePath(int index) const;
    QString parameterLegend(const QString& unitId, const QString& parameterId) const;
    QString parameterShadow(const QString& unitId, const QString& parameterId) const;
    QString cabinetSettingsParameterLegend(const QString& parameterId) const;
    bool isParameterLabelHidden(const QString& unitId, const QString& parameterId) const;

    // Label style of a unit's parameters; empty text or 0 when the document has none.
    QString parameterLabelFont(const QString& unitId) const;
    QString parameterLabelColor(const QString& unitId) const;
    QString parameterLabelPosition(const QString& unitId) const;
    int parameterLabelFontSize(const QString& unitId) const;
    QString parameterLabelFontStyle(const QString& unitId) const;
    int parameterLabelInset(const QString& unitId) const;
    QColor parameterLabelShadowColor(const QString& unitId) const;
    bool parameterLabelShadowEnabled(const QString& unitId) const;
    bool parameterLabelsMustBeInUppercase(const QString& unitId) const;

private:
    QJsonObject mModules;
    QJsonObject mPlaceholder;
    QJsonObject mKnobLayouts;
    // Named in the warnings about missing records, so that a replacement document is the one blamed.
    QString mDocumentPath;
};
