"""The whole catalogue: every unit model of the unit table plus the built-in units, checked for consistency."""

import importlib

import budget
import builtin
from unit_table import CDD_WITHOUT_CLASS, NO_CDD_WITH_CLASS, UNITS

FAMILY_MODULES = ["amp", "cabsim", "delay", "dist", "dynamics", "filter", "modulation", "pitch", "reverb",
                  "utility"]


def all_units(partial=False):
    """Listed models in ascending byte order of unit id, then the built-in units in the order added."""
    by_id = {}
    for name in FAMILY_MODULES:
        try:
            module = importlib.import_module(name)
        except ModuleNotFoundError:
            if partial:
                continue
            raise
        for unit in module.units():
            if unit.quarne_id in by_id:
                raise ValueError("unit defined twice: " + unit.quarne_id)
            by_id[unit.quarne_id] = unit
    listed = []
    for category, (with_class, without_class) in UNITS.items():
        for quarne_id in with_class + without_class:
            unit = by_id.pop(quarne_id, None)
            if unit is None:
                if partial:
                    continue
                raise ValueError("no definition for " + quarne_id)
            if unit.category != category:
                raise ValueError("%s: category %s, expected %s" % (quarne_id, unit.category, category))
            unit.has_class = quarne_id in with_class
            unit.has_cdd = (unit.has_class and quarne_id not in NO_CDD_WITH_CLASS) or quarne_id in CDD_WITHOUT_CLASS
            unit.listed = True
            listed.append(unit)
    if by_id:
        raise ValueError("models outside the unit table: " + ", ".join(sorted(by_id)))
    listed.sort(key=lambda u: u.quarne_id.encode())
    return listed + builtin.units()


def budget_document(units):
    return budget.document(units)


def validate(units, budget_doc):
    import checks
    return checks.run(units, budget_doc)
