#include "engine/DeviceStages.h"

void DeviceStages::prepare(double fs)
{
    wobble.prepare(fs);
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
    box.reset();
    compressor.reset();
    codec.reset();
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
