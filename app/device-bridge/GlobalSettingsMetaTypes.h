#pragma once

#include "Interfaces/SettingsInterface.h"
#include "Shared/GlobalSettings.h"

#include <QMetaType>

// The device's global settings as the bridge's reports carry them to queued subscribers.
Q_DECLARE_METATYPE(zorv::GlobalSettings::LooperPosition)
Q_DECLARE_METATYPE(zorv::GlobalSettings::TunerDisplay)
Q_DECLARE_METATYPE(zorv::GlobalSettings::PresetFootswitchModeLayout)
Q_DECLARE_METATYPE(zorv::GlobalSettings::EffectsFootswitchModeLayout)
Q_DECLARE_METATYPE(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto)
Q_DECLARE_METATYPE(zorv::GlobalSettings::DefaultFootswitchColorActive)
Q_DECLARE_METATYPE(zorv::GlobalSettings::SongsLabelDisplay)
Q_DECLARE_METATYPE(zorv::GlobalSettings::SceneChangeBehavior)
Q_DECLARE_METATYPE(zorv::GlobalSettings::TapTempoMode)
Q_DECLARE_METATYPE(zorv::GlobalSettings::TapLed)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Loop3Level)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Loop4Level)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Outputs1Level)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Outputs2Level)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Outputs1)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Outputs2)
Q_DECLARE_METATYPE(zorv::GlobalSettings::ExpressionGlobalVolume)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Expression1Polarity)
Q_DECLARE_METATYPE(zorv::GlobalSettings::Expression2Polarity)
Q_DECLARE_METATYPE(zorv::GlobalSettings::AmpControl1Polarity)
Q_DECLARE_METATYPE(zorv::GlobalSettings::AmpControl2Polarity)
Q_DECLARE_METATYPE(zorv::GlobalSettings::ExpressionToeSwitch)
Q_DECLARE_METATYPE(zorv::GlobalSettings::SampleRate)
Q_DECLARE_METATYPE(zorv::GlobalSettings::MidiOutThruMerge)
Q_DECLARE_METATYPE(zorv::GlobalSettings::MidiReceiveChannel)
Q_DECLARE_METATYPE(zorv::GlobalSettings::MidiReceiveClock)
Q_DECLARE_METATYPE(zorv::GlobalSettings::MidiOptions)
Q_DECLARE_METATYPE(zorv::GlobalSettings::ModeLayout)
Q_DECLARE_METATYPE(zorv::GlobalSettings::FootswitchLeds)
Q_DECLARE_METATYPE(zorv::GlobalSettings::MidiMapping)
Q_DECLARE_METATYPE(zorv::GlobalSettings::ProductId)

// Every channel's name, Omni's first. The macro cannot take the array's comma, hence the SDK's alias.
Q_DECLARE_METATYPE(zorv::SettingsInterface::MidiChannelNames)
