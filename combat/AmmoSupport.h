// Something the repair kit and the support zone can refill.
#pragma once

class AmmoSupport {
public:
    virtual ~AmmoSupport() = default;
    virtual void ReloadAmmo() = 0;
};
