#pragma once

#include <array>

// Second-order section coefficients for drawing and editing equaliser and filter curves.
//
// Coefficients are normalised by a0 and kept in the order {a1, a2, b2, b1, b0}, so that
//   H(z) = (c[4] + c[3] z^-1 + c[2] z^-2) / (1 + c[0] z^-1 + c[1] z^-2).
// All arithmetic is single precision; the editor's curves must match what the device computes.
class BiQuad
{
public:
    using Coefs = std::array<float, 5>;

    BiQuad() = default;

    // Gain is linear here: g for the low- and high-pass, A = 10^(dB/40) for the peak and the shelves.
    virtual void setAllParameters(float gain, float freqHz, float q);
    virtual void getCoefs(Coefs& out);
    virtual float getGain();
    virtual float getFreq();
    virtual float getQ();
    virtual ~BiQuad() = default;

    void setCoefs(const float* coefs);
    void clearState();

protected:
    std::array<float, 2> mState{};
    Coefs mCoefs{};
};

// Low- and high-pass; the gain scales the numerator only (an output gain). The two differ only in their
// coefficient formula.
class BqPassFilter : public BiQuad
{
public:
    enum class Kind
    {
        LowPass,
        HighPass,
    };

    void setAllParameters(float gain, float freqHz, float q) override;
    void getCoefs(Coefs& out) override;
    float getGain() override;
    float getFreq() override;
    float getQ() override;

    void setGain(float gainDb);
    void setFreq(float freqHz);
    void setQ(float q);
    void calcCoefs();

protected:
    BqPassFilter(Kind kind, float sampleRate);
    BqPassFilter(Kind kind, float gainDb, float freqHz, float q, float sampleRate);

private:
    Kind mKind;
    float mGain = 0.0f;
    float mW0 = 0.0f;
    float mQ = 0.0f;
    float mSampleRate = 0.0f;
    Coefs mCoefs{};
};

class BqLpf : public BqPassFilter
{
public:
    explicit BqLpf(float sampleRate) : BqPassFilter(Kind::LowPass, sampleRate) {}
    BqLpf(float gainDb, float freqHz, float q, float sampleRate)
        : BqPassFilter(Kind::LowPass, gainDb, freqHz, q, sampleRate)
    {
    }
};

class BqHpf : public BqPassFilter
{
public:
    explicit BqHpf(float sampleRate) : BqPassFilter(Kind::HighPass, sampleRate) {}
    BqHpf(float gainDb, float freqHz, float q, float sampleRate)
        : BqPassFilter(Kind::HighPass, gainDb, freqHz, q, sampleRate)
    {
    }
};

class BqPeak : public BiQuad
{
public:
    // 100 Hz at 32 kHz, Q 1, A 0; no coefficients until a setter runs.
    BqPeak();
    explicit BqPeak(float sampleRate);
    BqPeak(float gainDb, float freqHz, float q, float sampleRate);

    void setAllParameters(float gainCoefficient, float freqHz, float q) override;
    void getCoefs(Coefs& out) override;
    float getGain() override;
    float getFreq() override;
    float getQ() override;

    void setGain(float gainDb);
    void setGainCoefficient(float a);
    void setFreq(float freqHz);
    void setQ(float q);
    // Stores the rate only: the next recomputation uses it.
    void setFs(float sampleRate);
    void calcCoefs();

private:
    float mGain = 0.0f;
    float mW0 = 0.0f;
    float mQ = 0.0f;
    float mSampleRate = 0.0f;
    Coefs mCoefs{};
};

// Shelves take their alpha from Q (not from a slope). Their frequency setters keep below 0.99 of Nyquist.
// The low and the high shelf differ only in their coefficient formula.
class BqShelfSVQ : public BiQuad
{
public:
    enum class Kind
    {
        Low,
        High,
    };

    void setAllParameters(float gainCoefficient, float freqHz, float q) override;
    void getCoefs(Coefs& out) override;
    float getGain() override;
    float getFreq() override;
    float getQ() override;

    void setGain(float gainDb);
    void setGainCoefficient(float a);
    void setFreq(float freqHz);
    void setFc(float freqHz);
    void setQ(float q);
    void setAll(float gainDb, float freqHz, float q);
    void calcCoefs();

protected:
    BqShelfSVQ(Kind kind, float gainDb, float freqHz, float q, float sampleRate);

private:
    Kind mKind;
    float mGain = 0.0f;
    float mW0 = 0.0f;
    float mQ = 0.0f;
    float mSampleRate = 0.0f;
    Coefs mCoefs{};
};

class BqLowShelfSVQ : public BqShelfSVQ
{
public:
    BqLowShelfSVQ(float gainDb, float freqHz, float q, float sampleRate)
        : BqShelfSVQ(Kind::Low, gainDb, freqHz, q, sampleRate)
    {
    }
};

class BqHighShelfSVQ : public BqShelfSVQ
{
public:
    BqHighShelfSVQ(float gainDb, float freqHz, float q, float sampleRate)
        : BqShelfSVQ(Kind::High, gainDb, freqHz, q, sampleRate)
    {
    }
};
