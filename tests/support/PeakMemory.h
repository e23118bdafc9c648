#pragma once

/// The most memory that this process has held since the object was made, above what it held then. The kernel keeps
/// the peak; making the object resets it, so only one may live at a time.
class PeakMemory
{
public:
    PeakMemory();

    double MiBAboveStart() const;

private:
    double atStart = 0;
};
