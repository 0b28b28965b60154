#pragma once

#include "signal-chain/AbstractRegularParameter.h"

#include <QString>

#include <vector>

class Translator;

// A choice from a fixed list, shown as a selector or as a multi-position knob. Most units show a user's
// choice at once through the Translator and skip the device's echo of it; the external cabinet and the
// user impulse response wait for the device, which has to load the response first.
class MultiParameter : public AbstractRegularParameter
{
    Q_OBJECT
    Q_PROPERTY(std::vector<QString> values READ getValues NOTIFY valuesChanged)
    Q_PROPERTY(int selectedIndex READ getSelectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    MultiParameter(ParameterServiceData serviceData, const zorv::MultiControlData& controlData,
                   Translator& translator, bool panelAssets);
    MultiParameter(ParameterServiceData serviceData, const zorv::MultiPositionKnobControlData& controlData,
                   Translator& translator, bool panelAssets);

    std::vector<QString> getValues() const;
    int getSelectedIndex() const;
    bool appliesLocally() const;

    void setSelectedIndex(int index);
    // Shows a choice without asking the device, for views that preview before they commit.
    Q_INVOKABLE void setSelectedIndexLocally(int index);
    Q_INVOKABLE bool setSelectedIndexByValue(const QString& value);

    // Each asks the device for the clamped index and returns whether a request went out.
    bool requestUpdateMulti(int index);
    bool requestUpdateMultiPositionKnob(int index);

    void reset(const std::string& displayText, const std::string& shortText,
               const std::vector<zorv::DisplayNames>& items, int position);
    void applyUpdate(int position, const QString& displayText, const QString& shortText);
    // 0 below the list, the last index above it; -1 for an empty list.
    int clampedIndex(int index) const;
    // The frame of the control's image strip, 0 to 100.
    int currKnobAssetIndex() const;

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;

signals:
    void valuesChanged(std::vector<QString> values);
    void selectedIndexChanged(int selectedIndex);

protected:
    using RequestUpdate = bool (MultiParameter::*)(int);

    Translator* mTranslator;
    RequestUpdate mRequestUpdate;
    bool mAppliesLocally;
    std::vector<QString> mValues;
    int mSelectedIndex = 0;

private:
    MultiParameter(ParameterServiceData serviceData, const zorv::ControlDataVariant& controlData,
                   Translator& translator, bool panelAssets, RequestUpdate requestUpdate);
    void updateControlAsset();
};

// Registers the choice, switch, bypass and cabinet parameters and the cabinet models with the views.
void registerChoiceParameterQmlTypes();
