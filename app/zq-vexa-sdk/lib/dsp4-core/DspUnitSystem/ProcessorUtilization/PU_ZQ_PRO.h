#pragma once

// This product's processor budget document: the cost of each unit model in percent of the processor and
// the budget of 76.5. Read it through a DspArchive into a ProcessorUtilizationManager.
extern const char* const PU_ZQ_PRO;
