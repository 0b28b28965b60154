"""The unit table: every listed unit model by category, with and without a generated unit class."""

# category -> (ids with a unit class, ids without one), each in ascending byte order.
UNITS = {
    "amp": (
        # with a unit class (117)
        [
            "ACD_BluesVzkIV", "ACD_BluesVzkIVCabIR", "ACD_BluesVzkIVLTD", "ACD_BluesVzkIVLTDCabIR",
            "ACD_BradwynQuorra", "ACD_BradwynQuorraCabIR", "ACD_CorbeckKMZ103CanMod",
            "ACD_CorbeckKMZ103CanModCabIR", "ACD_DW100", "ACD_DW100CabIR", "ACD_Dalvore6R2",
            "ACD_Dalvore6R2CabIR", "ACD_DalvoreReverb65CabIRConvRvb", "ACD_DalvoreReverb65NoFx",
            "ACD_DalvoreReverb65NoFxCabIR", "ACD_DalvoreReverb68CabIRConvRvb", "ACD_DalvoreReverb68NoFx",
            "ACD_DalvoreReverb68NoFxCabIR", "ACD_Dostrum66R15", "ACD_Dostrum66R15CabIR", "ACD_Dremmelor",
            "ACD_DremmelorCabIR", "ACD_DualDornavex", "ACD_DualDornavexCabIR", "ACD_KLRYoraVel",
            "ACD_KLRYoraVelCabIR", "ACD_KV30Brilliant", "ACD_KV30BrilliantCabIR", "ACD_KV30Normal",
            "ACD_KV30NormalCabIR", "ACD_KessaReverb65BlondeNoFx", "ACD_KessaReverb65BlondeNoFxCabIR",
            "ACD_KessaReverb65BlondeVibratoCabIRConvRvb", "ACD_KessaReverb65NoFx", "ACD_KessaReverb65NoFxCabIR",
            "ACD_KessaReverb65VibratoCabIRConvRvb", "ACD_KessaReverbCustom15NoFxCabIR",
            "ACD_KessaReverbCustom15VibratoCabIRConvRvb", "ACD_Lodrevant", "ACD_MarkIIWClassA",
            "ACD_MarkIIWClassAB", "ACD_MarkIIWClassABCabIR", "ACD_MarkIIWClassACabIR",
            "ACD_MorrantReverb65BlondeVibratoCabIRConvRvb", "ACD_MorrantReverb65BlondeVibratoNoFx",
            "ACD_MorrantReverb65BlondeVibratoNoFxCabIR", "ACD_MorrantReverb65NoFx",
            "ACD_MorrantReverb65NoFxCabIR", "ACD_MorrantReverb65VibratoCabIRConvRvb",
            "ACD_MorrantReverb68CustomCabIRConvRvb", "ACD_MorrantReverb68CustomNoFx",
            "ACD_MorrantReverb68CustomNoFxCabIR", "ACD_Nubbick", "ACD_NubbickCabIR", "ACD_PLK800ZQV",
            "ACD_PLK800ZQVCabIR", "ACD_PramwellQrx4Ch3", "ACD_PramwellQrx4Ch3CabIR", "ACD_Qor100SBlue",
            "ACD_Qor100SBlueCabIR", "ACD_Qor100SGreen", "ACD_Qor100SGreenCabIR", "ACD_Qor100SRed",
            "ACD_Qor100SRedCabIR", "ACD_SelvinTolmerverb50MKIII", "ACD_SelvinTolmerverb50MKIIICabIR",
            "ACD_StarroKing", "ACD_StarroKingCabIR", "ACD_StudioPreamp", "ACD_StudioTubePreamp",
            "ACD_SuperOrrick", "ACD_SuperOrrickCabIR", "ACD_SuperOrrickVintage", "ACD_SuperOrrickVintageCabIR",
            "ACD_TRV100", "ACD_TRV100CabIR", "ACD_Tarnwick15", "ACD_Tarnwick15CabIR", "ACD_Tarnwick15High",
            "ACD_Tarnwick15HighCabIR", "ACD_Tarnwick15Med", "ACD_Tarnwick15MedCabIR", "ACD_TweedMorrant",
            "ACD_TweedMorrantCabIR", "ACD_VJQ800BQK", "ACD_VJQ800BQKCabIR", "ACD_VNQ120", "ACD_VNQ120CabIR",
            "ACD_Vantrel", "ACD_VantrelCabIR", "ACD_VantrelClip", "ACD_VantrelClipCabIR", "ACD_VantrelLead",
            "ACD_VantrelLeadCabIR", "ACD_WRN45Head", "ACD_WRN45HeadCabIR", "ACD_WRN45TremCombo",
            "ACD_WRN45TremComboCabIR", "ACD_ZandrelAmp6L6Blue", "ACD_ZandrelAmp6L6BlueCabIR",
            "ACD_ZandrelAmp6L6Green", "ACD_ZandrelAmp6L6GreenCabIR", "ACD_ZandrelAmp6L6Red",
            "ACD_ZandrelAmp6L6RedCabIR", "ACD_Zq59Orrick", "ACD_Zq59OrrickCabIR", "ACD_ZqCust59Orrick",
            "ACD_ZqCust59OrrickCabIR", "ACD_ZqGaddockV3", "ACD_ZqGaddockV3CabIR", "ACD_ZqOrrickTV",
            "ACD_ZqOrrickTVCabIR", "ACD_ZqPlennReverbNoFx", "ACD_ZqPlennReverbNoFxCabIR",
            "ACD_ZqPlennReverbVibratoCabIRConRvb", "ACD_ZqVelko57", "ACD_ZqVelko57CabIR",
        ],
        # without one (138)
        [
            "ACD_AcousticSim", "ACD_AcousticSimJVR", "ACD_AcousticSimWMX", "ACD_BluesVzkIVJVR",
            "ACD_BluesVzkIVWMX", "ACD_BradwynQuorraJVR", "ACD_BrownMorrant61WMX", "ACD_Brunhald",
            "ACD_BrunhaldJVR", "ACD_BrunhaldWMX", "ACD_Carbrenn", "ACD_CarbrennJVR", "ACD_CarbrennWMX",
            "ACD_DW100JVR", "ACD_DW100WMX", "ACD_Dalvore65", "ACD_Dalvore65JVR", "ACD_Dalvore65WMX",
            "ACD_Dostrum66R15JVRACD", "ACD_Dostrum66R15WMX", "ACD_DremmelorJVR", "ACD_DremmelorWMX",
            "ACD_DualTrevaskBassJVR", "ACD_GaddockV2JVR", "ACD_GaddockV2WMX", "ACD_GaddockV3Lite",
            "ACD_GaddockV3WMX", "ACD_KLRYoraVelJVR", "ACD_KLRYoraVelWMX", "ACD_KMZ103", "ACD_KMZ103JVR",
            "ACD_KMZ103WMX", "ACD_KV30BrilliantJVR", "ACD_KV30NormalJVR", "ACD_Kessa57", "ACD_Kessa57JVR",
            "ACD_Kessa57WMX", "ACD_Kessa65", "ACD_Kessa65JVR", "ACD_Kessa65WMX", "ACD_KessaReverb65NoFxJVR",
            "ACD_KessaReverb65Normal", "ACD_KessaReverb65NormalCabIR", "ACD_Krellin57WMX", "ACD_Kv30Tb",
            "ACD_Kv30TbJVR", "ACD_Kv30TbWMX", "ACD_LinearGain", "ACD_LinearGainJVR", "ACD_LinearGainWMX",
            "ACD_LodrevantJVR", "ACD_LodrevantWMX", "ACD_MarkIIWClassABJVR", "ACD_MarkIIWClassABWMX",
            "ACD_MarkIIWClassAJVR", "ACD_MarkIIWClassAWMX", "ACD_MonsterLite", "ACD_MonsterWMX", "ACD_Morrant57",
            "ACD_Morrant57JVR", "ACD_Morrant57WMX", "ACD_Morrant65", "ACD_Morrant65JVR", "ACD_Morrant65WMX",
            "ACD_MorrantReverb65NoFxJVR", "ACD_MorrantReverb65Normal", "ACD_MorrantReverb65NormalCabIR",
            "ACD_NubbickJVR", "ACD_NubbickWMX", "ACD_Orrick300WMX", "ACD_Orrick59", "ACD_Orrick59JVR",
            "ACD_Orrick59WMX", "ACD_OrrickTVJVR", "ACD_OrrickTVWMX", "ACD_PLK800ZQVJVR", "ACD_PlennReverbWMX",
            "ACD_Plk800", "ACD_Plk800JVR", "ACD_Plk800WMX", "ACD_Qor100SBlueJVR", "ACD_Qor100SGreenJVR",
            "ACD_Qor100SRedJVR", "ACD_Qor3", "ACD_Qor3JVR", "ACD_Qor3WMX", "ACD_Quellon", "ACD_QuellonJVR",
            "ACD_QuellonWMX", "ACD_Quorra87", "ACD_Quorra87JVR", "ACD_Quorra87WMX", "ACD_StarroKingJVR",
            "ACD_StarroKingWMX", "ACD_StudioPreampJVR", "ACD_StudioTubePreampJVR", "ACD_StudioTubePreampWMX",
            "ACD_SuperOrrickJVRVintageACD", "ACD_SuperOrrickVintageWMX", "ACD_SuperOrrickWMX",
            "ACD_Tarnwick15HighJVR", "ACD_Tarnwick15HighWMX", "ACD_Tarnwick15JVR", "ACD_Tarnwick15MedJVR",
            "ACD_Tarnwick15MedWMX", "ACD_Tarnwick15WMX", "ACD_TrevaskWMX", "ACD_Ul120", "ACD_Ul120JVR",
            "ACD_Ul120WMX", "ACD_VJQ800BQKJVR", "ACD_VJQ800BQKWMX", "ACD_VNQ120JVR", "ACD_VNQ120WMX",
            "ACD_VantrelClipJVR", "ACD_VantrelClipWMX", "ACD_VantrelJVR", "ACD_VantrelLeadJVR",
            "ACD_VantrelLeadWMX", "ACD_VantrelWMX", "ACD_Velko57", "ACD_Velko57JVR", "ACD_Velko57WMX",
            "ACD_Vrast2", "ACD_Vrast2JVR", "ACD_Vrast2WMX", "ACD_WendrickDrive", "ACD_WendrickDriveCabIR",
            "ACD_Yq15RvtWMX", "ACD_ZandrelAmp6L6BlueHalf", "ACD_ZandrelAmp6L6BlueHalfCabIR",
            "ACD_ZandrelAmp6L6GreenHalf", "ACD_ZandrelAmp6L6GreenHalfCabIR", "ACD_ZandrelAmp6L6RedHalf",
            "ACD_ZandrelAmp6L6RedHalfCabIR", "ACD_ZqPlennReverbNoFxJVR", "ACD_ZqPlennReverbNormal",
            "ACD_ZqPlennReverbNormalCabIR",
        ],
    ),
    "cabsim": (
        # with a unit class (63)
        [
            "ACD_Bdw_Vantrel_Slant_Wickerant_W12Vintage", "ACD_BlsVzkIV_Porrick_Y12Z",
            "ACD_BlsVzkIV_WickerantTypeA", "ACD_Bradwyn_PLK800_1960A", "ACD_Brd1960aQ30", "ACD_Brd1960aQ30Alt",
            "ACD_Brd1960tvHLQ", "ACD_Brd212Tryx100", "ACD_Brd412Tryx100", "ACD_Brd412W1265", "ACD_BrdW12K30TWQ",
            "ACD_British212Hollern", "ACD_CabSimZQV", "ACD_Corbeck412Ravik", "ACD_Dostrum810Y",
            "ACD_Hsk412DMMTClosed", "ACD_Hsk_DornavexTrad_WickerantQ30", "ACD_Hsk_MkIIWPlus_OJP12T",
            "ACD_Ket_4x12_Slant_W12K", "ACD_Nostel_DW4x12_Hollern_Q30", "ACD_Nostel_DW4x12_Q30_Hollern",
            "ACD_Nubbick210", "ACD_OrrickTV115", "ACD_Pramwell412TZQ", "ACD_Qor412W12K30",
            "ACD_Qor5150iii_4x12_Wickerant_W12_QOR", "ACD_Qrn57CustomMorrant_talbrane", "ACD_Qrn57MqtBlue",
            "ACD_Qrn57Velko", "ACD_Qrn65KessaKWAZ120f", "ACD_Qrn65MqtHLQ", "ACD_Qrn65MqtKWAZ120f",
            "ACD_Qrn68DalvoW10L30", "ACD_Qrn68MqtW12N70", "ACD_QrnBrownDalvorePorY10Q",
            "ACD_QrnBrownDalvoreVXQ12", "ACD_QrnDalvHLQ", "ACD_QrnDalvoreRvb_porrick", "ACD_QrnKessaTal15",
            "ACD_QrnKssRvbZqCream_w12neo", "ACD_QrnKssRvb_Porrick_Y12J", "ACD_QrnMqtRvbZqCream_w12neo",
            "ACD_QrnMqtRvb_y12j", "ACD_QrnOrrick115Neo", "ACD_QrnOrrick410Neo", "ACD_QrnOrrick610Neo",
            "ACD_QrnOrrick810Neo", "ACD_QrnOrrickHLQ", "ACD_QrnOrrick_Porrick_Special", "ACD_QrnPlennRvb_f10l",
            "ACD_QrnStarroKing_2x12_q30", "ACD_QrnSzrrKng_f10lm", "ACD_QrnTarnWick412Q30",
            "ACD_Qrn_Tarnwick_Wickerant_W12N_70", "ACD_RelmKV30_Wickerant_Hollern",
            "ACD_RelmKV30_Wickerant_W12_Alinco_Blue", "ACD_SelvinDLW412", "ACD_Talliver_412GRA_Wickerant_W12K",
            "ACD_Talliver_412GRA_Wickerant_W12_Q30", "ACD_VJQPNX410", "ACD_VatTessaChorus_VNQ120",
            "ACD_WubboTop", "ACD_Zandrel_112",
        ],
        # without one (6)
        [
            "ACD_Dunnavel2x12Vertical", "ACD_Gorrish5150_4x12_Wentmoor_1200", "ACD_Qor5150iii_412st",
            "ACD_QrnBluesVzkLTD_PorrickSpecial", "ACD_QrnQuellon100_412WPRT_q30", "ACD_Trumbell_PLW_137_7014",
        ],
    ),
    "dist": (
        # with a unit class (37)
        [
            "ACD_Arbolite", "ACD_BigFuzz", "ACD_BluesHobbert", "ACD_BluesNorrin", "ACD_Boost", "ACD_Brennet",
            "ACD_Cremmont", "ACD_DistortionTrine", "ACD_DolkHeadVrk", "ACD_DraskWimbrel", "ACD_GarreckWux1",
            "ACD_GeFuzzDrell", "ACD_GreenTernishVrk", "ACD_Halverd", "ACD_JDorrowSabbet", "ACD_JorrelV3",
            "ACD_Korvle", "ACD_LQZ1", "ACD_MVJIntegratedPre", "ACD_MVJIntegratedPreStatic", "ACD_Marrowin",
            "ACD_ModernBassOverdrive", "ACD_Mulvane10", "ACD_NWQ1", "ACD_Pewtrel", "ACD_RackPreamp",
            "ACD_RoundFuzz", "ACD_SoravalDrive", "ACD_Tavvle", "ACD_Tib", "ACD_TubeGallorn", "ACD_TubeNorrin",
            "ACD_VariFuzz", "ACD_VokDrive", "ACD_Vossemar", "ACD_WDQBooster", "ACD_WendrakeDrive",
        ],
        # without one (9)
        [
            "ACD_BigFuzzJVR", "ACD_BrakkonFuzz", "ACD_Fuzz", "ACD_Halvo", "ACD_LargeOverdrive", "ACD_Mulvane",
            "ACD_Pazzlet", "ACD_Trosset", "ACD_Urdello",
        ],
    ),
    "reverb": (
        # with a unit class (28)
        [
            "ACD_CloudReverb", "ACD_QuarneLargeModulatedHall", "ACD_QuarneSmallModulatedHall",
            "ACD_SlimmerShimmer", "ACD_SpectralReverb", "ACD_TrassoReverse", "ACD_TrassoTamed", "ACD_Yemmeril",
            "ACD_YemmerilLite", "ACD_ZqAmbienceConv", "ACD_ZqCathedralConv", "ACD_ZqChamberConv",
            "ACD_ZqHallOfGrellConv", "ACD_ZqLargeHall", "ACD_ZqLargePlate", "ACD_ZqLargeRoom",
            "ACD_ZqLumbrackHallConv", "ACD_ZqNewAgeHallConv", "ACD_ZqRichPlateConv", "ACD_ZqShimmer",
            "ACD_ZqSmallHall", "ACD_ZqSmallPlate", "ACD_ZqSmallRoom", "ACD_ZqSpring63", "ACD_ZqSpring63Conv",
            "ACD_ZqSpring65", "ACD_ZqSpring65Conv", "ACD_ZqWarmPlateConv",
        ],
        # without one (12)
        [
            "ACD_Ambient", "ACD_Arena", "ACD_QuarneLargeHall", "ACD_QuarneLargePlate", "ACD_QuarneLargeRoom",
            "ACD_QuarneSmallHall", "ACD_QuarneSmallPlate", "ACD_QuarneSmallRoom", "ACD_Spring65",
            "ACD_Spring65New", "ACD_WendrickDriveConv", "ACD_Yq15Reverb",
        ],
    ),
    "delay": (
        # with a unit class (30)
        [
            "ACD_AutoSwellDelay", "ACD_BoilerPlateMono", "ACD_BoilerPlateStereo", "ACD_Doubler",
            "ACD_DynamicDelay", "ACD_EchoMachine", "ACD_FTX2", "ACD_Hevlinor", "ACD_HevlinorStereo",
            "ACD_HoldDelay", "ACD_HoldDelayStereo", "ACD_MarvollWDQ3", "ACD_MarvollWDQ3Stereo", "ACD_ModDelay",
            "ACD_MultiplyDelay", "ACD_MultiplyDelayMono", "ACD_OrvenEcho", "ACD_OrvenEchoStereo",
            "ACD_PruvDelay", "ACD_PruvDelayStereo", "ACD_Quaddrel", "ACD_RackDelay", "ACD_RackDelayStereo",
            "ACD_Snevvel", "ACD_SpectralDelay", "ACD_StepFilterDelay", "ACD_ZqDelayFilter",
            "ACD_ZqDelayFilterStereo", "ACD_ZqPingPong", "ACD_ZqReverse",
        ],
        # without one (9)
        [
            "ACD_BoilerPlateDelayFilter", "ACD_BoilerPlateMonoLTX", "ACD_BoilerPlatePingPong",
            "ACD_BoilerPlateReverse", "ACD_BoilerPlateStereoFilter", "ACD_BoilerPlateTapeLite",
            "ACD_DuckingDelay", "ACD_ModDelayLTX", "ACD_MultitapDelay",
        ],
    ),
    "modulation": (
        # with a unit class (28)
        [
            "ACD_ChorusRJX2", "ACD_ChorusRJX2B", "ACD_ChorusRJX3", "ACD_Chorus_RJX5Mono",
            "ACD_Chorus_RJX5Stereo", "ACD_DimensionChorus", "ACD_ElectricFallory", "ACD_Flanger2p0Mono",
            "ACD_Flanger2p0Stereo", "ACD_LurreVerbTremolo", "ACD_OssaVibe", "ACD_PhaserJ90", "ACD_PhaserTQJ3",
            "ACD_QorFlanger", "ACD_SmallQuerrit", "ACD_SorrackOrvanne122", "ACD_SorrackOrvanne147",
            "ACD_StepTremolo", "ACD_StereoPanner", "ACD_TremoloBias", "ACD_TremoloHarmonic", "ACD_TremoloSine",
            "ACD_TriStereoChorus", "ACD_VNQ120ChorusEffect", "ACD_VNQ120VibratoEffect", "ACD_VibratoKPJ2",
            "ACD_ZqKMZ65Tremolo", "ACD_ZqSorrackTullavo",
        ],
        # without one (10)
        [
            "ACD_ChorusSine", "ACD_ChorusTriangle", "ACD_FlangerSine", "ACD_FlangerTriangle", "ACD_PhaserQuarne",
            "ACD_RingModulator", "ACD_SorrackTullavo", "ACD_TremoloVintage", "ACD_TriStereoChorusLite",
            "ACD_Tullavo",
        ],
    ),
    "filter": (
        # with a unit class (17)
        [
            "ACD_FiveBandParamEQ", "ACD_HighLowPass", "ACD_HighPass", "ACD_LowPass", "ACD_MicroKelvIV",
            "ACD_NotchFilter", "ACD_PlindoH535", "ACD_PlindoR847", "ACD_PlindoTLM95", "ACD_StepFilter",
            "ACD_TenBandEQStereo", "ACD_VessikYV2AutoWah", "ACD_WendralFiveBandEq1", "ACD_WendralPEQ",
            "ACD_WendralSevenBandEq", "ACD_ZqBassGraphicEQ7", "ACD_ZqGraphicEQ7Wide",
        ],
        # without one (3)
        [
            "ACD_EcFilter", "ACD_LoFi", "ACD_TenBandEQMono",
        ],
    ),
    "pitch": (
        # with a unit class (17)
        [
            "ACD_ChromaticPitchShifter", "ACD_DeepFreeze", "ACD_DiatonicPitchShifter", "ACD_Freeze",
            "ACD_GranularArp", "ACD_GuitarSynth", "ACD_GuitarSynthLite", "ACD_KestrowV5Classic",
            "ACD_KestrowV5Detune", "ACD_MicroPitch", "ACD_PitchSequencer", "ACD_PolyChord",
            "ACD_PolyPitchShifter", "ACD_QuenNitSynth", "ACD_Yelvane", "ACD_ZUT", "ACD_Zilvot",
        ],
        # without one (1)
        [
            "ACD_KestrowV5Harmony",
        ],
    ),
    "dynamicRange": (
        # with a unit class (12)
        [
            "ACD_ChromeGate", "ACD_CompressorSimple", "ACD_CompressorSimpleSoftKnee", "ACD_NoiseGate",
            "ACD_NoiseGateWendral", "ACD_PelloComp", "ACD_SlowAttack", "ACD_Sustain", "ACD_VXQ3",
            "ACD_VolumePedal", "ACD_VolumeSwell", "ACD_ZFQ1176",
        ],
        # without one (0)
        [
    
        ],
    ),
    "utility": (
        # with a unit class (3)
        [
            "ACD_ExternalCab", "ACD_SICZQV", "ACD_UserIRZQV",
        ],
        # without one (2)
        [
            "ACD_Passthru", "PLOV_Unknown",
        ],
    ),
}

# Models without a unit class that still have a control definition.
CDD_WITHOUT_CLASS = [
        "ACD_BrakkonFuzz", "ACD_Dunnavel2x12Vertical", "ACD_EcFilter", "ACD_Gorrish5150_4x12_Wentmoor_1200",
        "ACD_LoFi", "ACD_Qor5150iii_412st", "ACD_QrnBluesVzkLTD_PorrickSpecial",
        "ACD_QrnQuellon100_412WPRT_q30", "ACD_QuarneSmallRoom", "ACD_TenBandEQMono",
        "ACD_Trumbell_PLW_137_7014", "ACD_WendrickDrive", "ACD_WendrickDriveCabIR", "ACD_WendrickDriveConv",
        "ACD_ZandrelAmp6L6BlueHalf", "ACD_ZandrelAmp6L6BlueHalfCabIR", "ACD_ZandrelAmp6L6GreenHalf",
        "ACD_ZandrelAmp6L6GreenHalfCabIR", "ACD_ZandrelAmp6L6RedHalf", "ACD_ZandrelAmp6L6RedHalfCabIR",
        "PLOV_Unknown",
]

# Models with a unit class but no control definition.
NO_CDD_WITH_CLASS = ["ACD_SICZQV"]
