/*
 * Hands the chain's set-up, clearing and coefficient updates on to the device stages. prepare
 * comes first, and update then sets what process runs with. The filter stages have no prepare, as
 * their updates take fs.
 */
#include "engine/DeviceStages.h"

void DeviceStages::prepare(double fs)
{
    wobble.prepare(fs);
    for (StageFade* fade : fades())
        fade->prepare(fs);
    box.prepare(fs);
    drive.prepare(fs);
    compressor.prepare(fs);
}

void DeviceStages::reset() noexcept
{
    wobble.reset();
    highPass.reset();
    bell1.reset();
    bell2.reset();
    lowPass.reset();
    drive.reset();
    clip.reset();
    box.reset();
    compressor.reset();
    codec.reset();
    for (StageFade* fade : fades())
        fade->reset();
}

void DeviceStages::settle() noexcept
{
    wobble.settle();
    highPass.settle();
    bell1.settle();
    bell2.settle();
    lowPass.settle();
    drive.settle();
    clip.settle();
    box.settle();
    compressor.settle();
    // This also forgets the cached rate, so the next update redesigns the filter even if codecHz
    // has not moved.
    codec.settle();
    for (StageFade* fade : fades())
        fade->reset();
}

void DeviceStages::update(const PlaceProfile& p, double fs) noexcept
{
    wobble.update(p);
    highPass.update(p, fs);
    bell1.update(p.bell1Hz, p.bell1Db, p.bell1Q, fs);
    bell2.update(p.bell2Hz, p.bell2Db, p.bell2Q, fs);
    lowPass.update(p, fs);
    drive.update(p);
    clip.update(p);
    box.update(p);
    compressor.update(p);
    codec.update(p, fs);
}

// Each stage's fade must be listed, since prepare, reset and settle reach the fades through this
// array alone.
std::array<StageFade*, 10> DeviceStages::fades() noexcept
{
    return { &wobble.fade, &highPass.fade, &bell1.fade, &bell2.fade,      &lowPass.fade,
             &drive.fade,  &clip.fade,     &box.fade,   &compressor.fade, &codec.fade };
}
