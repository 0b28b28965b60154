"""The processor budget document: the cost of one instance of each unit model, in percent of the processor.

Costs follow the kind of processing: an amplifier costs its preamp and power stage, its cabinets add the
cost of the dual cabinet unit and a built-in reverb the cost of a convolution reverb; within a kind the
costs spread over a small range by model. The legacy engine's models, some earlier effects and the
routing units have no row and cost the fallback.
"""

import zlib

from amp import panel_of

PRODUCT_ID = "zqVexa"
BUDGET = 76.5
FALLBACK_ID = "PLOV_Unknown"
FALLBACK_COST = 20

# Measured costs.
FIXED = {
    "ACD_FxLoop3": 0, "ACD_FxLoop4": 0, "ACD_FxLoop3_4": 0,
    "ACD_Boost": 1,
    "ACD_UserIRZQV": 4.1,
    "ACD_CabSimZQV": 4.2,
    "ACD_ExternalCab": 4.3,
    "ACD_GuitarSynth": 36,
    "ACD_GuitarSynthLite": 19.5,
    "ACD_QuenNitSynth": 23.8,
    "ACD_SICZQV": 2.0,
    "ACD_Passthru": 0.1,
}
AMP_BASE = {"MorrantReverb65": 10.3}
CABINETS_COST = 4.2
AMP_REVERB_COST = 17.5
LEGACY_SAVING = 1.5

# Models the device still knows under an earlier id; they have no unit definition of their own.
EARLIER_IDS = {
    "ACD_CompressorSoftKnee": 1.4,
    "ACD_MorrantReverb65BlondeVibrato": 11.8,
    "ACD_QrnTarnWick_WickerantVType": 2.3,
    "ACD_QrnPlennRvb_Meranti_f10l": 2.3,
    "ACD_Bdw_Vantrel_Straight_Wickerant_W12Vintage": 2.3,
    "ACD_PolyKestrow": 9.5,
}

# Legacy models without a row, beyond the whole second legacy engine.
WITHOUT_ROW = {
    "ACD_AcousticSimJVR", "ACD_BrunhaldJVR", "ACD_CarbrennJVR", "ACD_Dalvore65JVR", "ACD_KMZ103JVR",
    "ACD_Kessa57JVR", "ACD_BigFuzzJVR",
    "ACD_Fuzz", "ACD_Halvo", "ACD_LargeOverdrive", "ACD_Mulvane", "ACD_Pazzlet", "ACD_Trosset", "ACD_Urdello",
    "ACD_Ambient", "ACD_Arena", "ACD_QuarneLargeHall", "ACD_QuarneLargePlate", "ACD_QuarneLargeRoom",
    "ACD_QuarneSmallHall", "ACD_QuarneSmallPlate", "ACD_Spring65", "ACD_Spring65New", "ACD_Yq15Reverb",
    "ACD_BoilerPlateDelayFilter", "ACD_BoilerPlateMonoLTX", "ACD_BoilerPlatePingPong", "ACD_BoilerPlateReverse",
    "ACD_BoilerPlateStereoFilter", "ACD_BoilerPlateTapeLite", "ACD_DuckingDelay", "ACD_ModDelayLTX",
    "ACD_MultitapDelay", "ACD_RingModulator",
}

# (lowest, highest) cost by category for the models without a measured cost.
RANGES = {
    "cabsim": (2.1, 2.6),
    "dist": (1.5, 4.5),
    "delay": (2.5, 6.5),
    "reverb": (5.0, 10.0),
    "modulation": (1.5, 4.0),
    "filter": (0.8, 3.0),
    "pitch": (6.0, 16.0),
    "dynamicRange": (0.8, 2.5),
    "utility": (0.5, 1.5),
}
CONVOLUTION_RANGE = (9.0, 13.0)
AMP_RANGE = (8.0, 12.4)


def _spread(key, lo, hi):
    """A cost between lo and hi with one decimal, fixed per key."""
    steps = int(round((hi - lo) * 10))
    return round(lo + (zlib.crc32(key.encode()) % (steps + 1)) / 10, 1)


def _amp_cost(unit):
    key, _reverb = panel_of(unit.stem)
    base = AMP_BASE.get(key, _spread(key, *AMP_RANGE))
    family = unit.family
    if family == "DspUnitACDAmpCabsim":
        return round(base + CABINETS_COST, 1)
    if family == "DspUnitACDAmpCabsimReverb":
        return round(base + CABINETS_COST + AMP_REVERB_COST, 1)
    if family == "DspUnitACDAmpJVR":
        return round(base - LEGACY_SAVING, 1)
    return base


def cost(unit):
    if unit.quarne_id in FIXED:
        return FIXED[unit.quarne_id]
    if unit.category == "amp":
        return _amp_cost(unit)
    if unit.family == "DspUnitACDConvEffect":
        return _spread(unit.quarne_id, *CONVOLUTION_RANGE)
    return _spread(unit.quarne_id, *RANGES[unit.category])


def has_row(unit):
    if unit.quarne_id in WITHOUT_ROW or unit.family == "DspUnitACDAmpWMX":
        return False
    return unit.listed or unit.quarne_id.startswith("ACD_FxLoop")


def _number(value):
    return int(value) if float(value).is_integer() else value


def document(units):
    costs = {u.quarne_id: cost(u) for u in units if has_row(u) and u.quarne_id != FALLBACK_ID}
    costs.update(EARLIER_IDS)
    rows = [{"quarneId": i, "utilizationPercentage": _number(costs[i])} for i in sorted(costs, key=lambda i: i.encode())]
    # The fallback unit stays last: the registry creates it for ids it does not know.
    rows.append({"quarneId": FALLBACK_ID, "utilizationPercentage": FALLBACK_COST})
    return {"productId": PRODUCT_ID, "utilizationBudget": BUDGET, "modules": rows}
