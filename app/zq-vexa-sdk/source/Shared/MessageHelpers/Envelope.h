#pragma once

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

// A new envelope for a factory to fill: a single message (batch status 0) that owns what is put in it.
inline std::unique_ptr<QuarneMessageZQV> newEnvelope()
{
    auto envelope = std::make_unique<QuarneMessageZQV>();
    envelope->set_batchstatus(0);
    return envelope;
}

} // namespace zorv
