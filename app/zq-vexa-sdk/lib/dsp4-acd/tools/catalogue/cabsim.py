"""Cabinet units: the dual-cabinet unit and one single-cabinet unit per cabinet impulse response."""

import json

from common import (CABINET_IDS, FixedUnit, Unit, bypass_control, cabinet_pair_parameters, common_tail,
                    display_title, names, single_cabinet_controls, single_cabinet_parameters, COMMENT)
from reference_texts import CAB_SIM_CDD
from unit_table import UNITS

ALGORITHM = "CabSimZQV"


def _info():
    return {"algoName": ALGORITHM, "algoCategory": "cabsim", "acdCategory": "", "tapTempo": "none",
            "tapTempoParam": "none", "tapTempoParam2": "none", "tapTempoParam3": "none", "algoRootFolder": ALGORITHM,
            "comments": [COMMENT]}


def _acd(quarne_id, params):
    return {"QuarneId": quarne_id, "info": _info(), "io": {"hasBypass": True, "inputs": 2, "outputs": 2},
            "parameters": params + common_tail()}


def dual_cabinet():
    return FixedUnit(_acd("ACD_CabSimZQV", cabinet_pair_parameters()), json.loads(CAB_SIM_CDD))


def single_cabinet(cabinet_id):
    quarne_id = "ACD_" + cabinet_id
    title = display_title(cabinet_id)
    cdd = {"quarneId": quarne_id, "info": {"comments": "", "displayNames": names(title)},
           "ui": [bypass_control()] + single_cabinet_controls()}
    return FixedUnit(_acd(quarne_id, single_cabinet_parameters()), cdd)


def units():
    with_class, without_class = UNITS["cabsim"]
    assert sorted(["ACD_" + c for c in CABINET_IDS] + ["ACD_CabSimZQV"]) == sorted(with_class + without_class)
    return [dual_cabinet()] + [single_cabinet(c) for c in CABINET_IDS]
