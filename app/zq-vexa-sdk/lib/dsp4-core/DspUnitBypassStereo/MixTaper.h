#pragma once

// Two gains from one position.
class MixTaper
{
public:
    virtual ~MixTaper() = default;
    virtual void getGains(float position, float& dryGain, float& wetGain) = 0;
};

// Equal-power crossfade between dry (position 0) and wet (position 1); both gains are 0.70335 halfway.
class EqualPowerCrossfadeTaper : public MixTaper
{
public:
    static void gains(float position, float& dryGain, float& wetGain)
    {
        const float k = position * (1.0f - position);
        const float g = (1.4186f * k + 1.0f) * k;
        const float wet = position + g;
        const float dry = 1.0f - position + g;
        wetGain = wet * wet;
        dryGain = dry * dry;
    }

    void getGains(float position, float& dryGain, float& wetGain) override
    {
        gains(position, dryGain, wetGain);
    }
};
