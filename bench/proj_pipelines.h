#pragma once

#include <proj.h>

#include <stdexcept>

// PROJ pipelines with the window's ellipsoids, Helmert sets and projection,
// as the reference every figure is measured against. Geodetic coordinates in
// radians, Cartesian coordinates and grid coordinates in metres.
namespace bench {

inline constexpr const char* kForwardPipeline =
    "+proj=pipeline "
    "+step +proj=cart +a=6378137 +b=6356752.314 "
    "+step +proj=helmert +x=-446.448 +y=125.157 +z=-542.06 "
    "+rx=-0.1502 +ry=-0.247 +rz=-0.8421 +s=20.4894 +convention=position_vector "
    "+step +inv +proj=cart +a=6377563.396 +b=6356256.91 "
    "+step +proj=tmerc +lat_0=49 +lon_0=-2 +k_0=0.999601272 +x_0=400000 +y_0=-100000 "
    "+a=6377563.396 +b=6356256.91";

// The reverse road shifts with every parameter negated, as the window does.
inline constexpr const char* kReversePipeline =
    "+proj=pipeline "
    "+step +inv +proj=tmerc +lat_0=49 +lon_0=-2 +k_0=0.999601272 +x_0=400000 +y_0=-100000 "
    "+a=6377563.396 +b=6356256.91 "
    "+step +proj=cart +a=6377563.396 +b=6356256.91 "
    "+step +proj=helmert +x=446.448 +y=-125.157 +z=542.06 "
    "+rx=0.1502 +ry=0.247 +rz=0.8421 +s=-20.4894 +convention=position_vector "
    "+step +inv +proj=cart +a=6378137 +b=6356752.314";

// One PROJ context and pipeline, released on destruction.
class Pipeline {
  public:
    explicit Pipeline(const char* definition) : ctx_(proj_context_create()) {
        proj_context_set_enable_network(ctx_, 0);
        pj_ = proj_create(ctx_, definition);
        if (pj_ == nullptr) {
            proj_context_destroy(ctx_);
            throw std::runtime_error("PROJ refused the pipeline");
        }
    }
    ~Pipeline() {
        proj_destroy(pj_);
        proj_context_destroy(ctx_);
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    PJ* get() const { return pj_; }

  private:
    PJ_CONTEXT* ctx_;
    PJ* pj_ = nullptr;
};

}  // namespace bench
