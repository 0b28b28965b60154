/*
 * Wraps one heap-allocated DspFileJSON, which does the parsing, the storing and the cursor
 * handling. The constructors build that object from nothing, from text or from a stream, and
 * copying rebuilds it by dumping the source's whole document and parsing it again. Text output
 * covers the document from its root, wherever the cursor stands.
 */
#include "dsp4-core/DspUnitSystem/DspArchive.h"

#include "dsp4-core/DspUnitSystem/DspFileJSON.h"

#include <istream>
#include <ostream>

DspArchive::DspArchive() : mImpl(std::make_unique<DspFileJSON>()) {}

DspArchive::DspArchive(const std::string& text) : mImpl(std::make_unique<DspFileJSON>(std::string_view(text)))
{
}

DspArchive::DspArchive(std::string_view text) : mImpl(std::make_unique<DspFileJSON>(text)) {}

DspArchive::DspArchive(const char* text) : mImpl(std::make_unique<DspFileJSON>(std::string_view(text))) {}

DspArchive::DspArchive(std::istream& in) : mImpl(std::make_unique<DspFileJSON>(in)) {}

DspArchive::DspArchive(const DspArchive& other)
    : mImpl(std::make_unique<DspFileJSON>(std::string_view(other.toString())))
{
}

DspArchive& DspArchive::operator=(const DspArchive& other)
{
    if (this != &other) {
        // Built first, so that a failure leaves this archive as it was.
        mImpl = std::make_unique<DspFileJSON>(std::string_view(other.toString()));
    }
    return *this;
}

DspArchive::~DspArchive() = default;

std::string DspArchive::toString() const
{
    return mImpl->getDoc().dump();
}

void DspArchive::clear()
{
    mImpl->clear();
}

// Only the cursor moves, back to the root; unlike clear, the document keeps its content.
void DspArchive::reset()
{
    mImpl->reset();
}

std::istream& operator>>(std::istream& in, DspArchive& archive)
{
    archive.mImpl->read(in);
    return in;
}

std::ostream& operator<<(std::ostream& out, const DspArchive& archive)
{
    archive.mImpl->writeDoc(out);
    return out;
}
