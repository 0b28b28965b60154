"""Reverbs: algorithmic rooms, halls, plates and springs, convolution spaces and special effects."""

from common import (FAMILY_CONV, Unit, display_map, freq_knob, knob, multi_discrete, multi_list, switch, time_knob)


def _unit(quarne_id, params, family="", root=None, title=None):
    return Unit(quarne_id, "reverb", params, family=family, root=root, title=title, spillover=True)


def _space():
    return [knob("Decay", 0.1, 20, display_map(0.1, 20, 0.1, "s", 1, "t20")),
            time_knob("PreDelay", 0, 0.2, label="Pre Delay"),
            knob("Damping"), freq_knob("LowCut", 20, 1000, label="Low Cut"), knob("Mix")]


def _character():
    return multi_list("Character", ["bright", "neutral", "warm", "dark"], ["Bright", "Neutral", "Warm", "Dark"])


def _room():
    return [knob("Decay", 0.1, 5, display_map(0.1, 5, 0.1, "Sec", 1, "t20")),
            time_knob("PreDelay", 0, 0.1, label="Pre Delay"),
            knob("Tone"), knob("Mix")]


def _convolution():
    return [time_knob("PreDelay", 0, 0.2, label="Pre Delay", cid="predelay"),
            knob("LowEQFc", label="Low Cut", short="Low Cut"),
            knob("HighEQGain", label="High", short="High"), knob("Mix"),
            switch("Stereo")]


def _conv(quarne_id):
    return _unit(quarne_id, _convolution(), family=FAMILY_CONV, root="ZqConvReverb")


def _spring():
    return [knob("Dwell"), knob("Tone"), knob("Mix")]


def _shimmer():
    return _space() + [knob("Shimmer"), multi_discrete("Interval", 0, 2, ["Oct", "5th", "Oct+5th"])]


def _yemmeril(full):
    params = [knob("Mix"), time_knob("Decay", 0.1, 20, taper="t20"),
              knob("SynthWave", 0, 10, display_map(0, 10, 1, "", 0), label="Wave", short="Wave")]
    if full:
        params += [freq_knob("SynthFiltFc", 1000, 22000, label="Filter", short="Filter"),
                   knob("SynthPitch", -24, 12, display_map(-24, 12, 1, "semi", 0), label="Pitch", short="Pitch")]
    return params


def units():
    return [
        _unit("ACD_CloudReverb", _space() + [knob("Modulation"), knob("Diffusion")]),
        _unit("ACD_QuarneLargeModulatedHall", _space() + [knob("Modulation")], root="QuarneModulatedHall"),
        _unit("ACD_QuarneSmallModulatedHall", _space() + [knob("Modulation")], root="QuarneModulatedHall"),
        _unit("ACD_SlimmerShimmer", _shimmer(), root="Shimmer"),
        _unit("ACD_SpectralReverb", _space() + [knob("Freeze"), knob("Tilt")]),
        _unit("ACD_TrassoReverse", [time_knob("Length", 0.1, 2), knob("Feedback"), knob("Mix")], root="Trasso"),
        _unit("ACD_TrassoTamed", _space() + [knob("Ducking")], root="Trasso"),
        _unit("ACD_Yemmeril", _yemmeril(True), root="Yemmeril"),
        _unit("ACD_YemmerilLite", _yemmeril(False), root="Yemmeril"),
        _conv("ACD_ZqAmbienceConv"),
        _conv("ACD_ZqCathedralConv"),
        _conv("ACD_ZqChamberConv"),
        _conv("ACD_ZqHallOfGrellConv"),
        _unit("ACD_ZqLargeHall", _space() + [_character()], root="ZqAlgoReverb"),
        _unit("ACD_ZqLargePlate", _space() + [_character()], root="ZqAlgoReverb"),
        _unit("ACD_ZqLargeRoom", _room() + [_character()], root="ZqAlgoReverb"),
        _conv("ACD_ZqLumbrackHallConv"),
        _conv("ACD_ZqNewAgeHallConv"),
        _conv("ACD_ZqRichPlateConv"),
        _unit("ACD_ZqShimmer", _shimmer(), root="Shimmer"),
        _unit("ACD_ZqSmallHall", _space() + [_character()], root="ZqAlgoReverb"),
        _unit("ACD_ZqSmallPlate", _space() + [_character()], root="ZqAlgoReverb"),
        _unit("ACD_ZqSmallRoom", _room() + [_character()], root="ZqAlgoReverb"),
        _unit("ACD_ZqSpring63", _spring() + [knob("Level")], root="ZqSpring"),
        _unit("ACD_ZqSpring63Conv", [knob("Dwell"), knob("Mixer"), knob("Tone")], family=FAMILY_CONV,
              root="ZqConvReverb"),
        _unit("ACD_ZqSpring65", _spring() + [knob("Level")], root="ZqSpring"),
        _unit("ACD_ZqSpring65Conv", [knob("Reverb")], family=FAMILY_CONV, root="ZqConvReverb"),
        _conv("ACD_ZqWarmPlateConv"),
        # Earlier models without a unit class.
        _unit("ACD_Ambient", _space()),
        _unit("ACD_Arena", _space()),
        _unit("ACD_QuarneLargeHall", _space(), root="QuarneReverb"),
        _unit("ACD_QuarneLargePlate", _space(), root="QuarneReverb"),
        _unit("ACD_QuarneLargeRoom", _room(), root="QuarneReverb"),
        _unit("ACD_QuarneSmallHall", _space(), root="QuarneReverb"),
        _unit("ACD_QuarneSmallPlate", _space(), root="QuarneReverb"),
        _unit("ACD_QuarneSmallRoom", _room(), root="QuarneReverb"),
        _unit("ACD_Spring65", _spring(), root="Spring65"),
        _unit("ACD_Spring65New", _spring(), root="Spring65"),
        _unit("ACD_WendrickDriveConv", [knob("Reverb")], family=FAMILY_CONV, root="WendrickDrive"),
        _unit("ACD_Yq15Reverb", _spring(), root="Yq15Rvt"),
    ]
