// ns_particle::particle_enum: the particle effects of battle by kind.
#pragma once

namespace ns_particle {

// Numbers the particle kinds from 0 without gaps, because particle_mgr uses the values as indices
// into its table of template names and END as the size of that table.
class particle_enum {
 public:
  enum class type : int {
    NONE = -1,
    HIT_NORMAL_1 = 0,
    HIT_NORMAL_1_RED = 1,
    HIT_SLAM_1 = 2,
    DUST_1 = 3,
    DUST_1_MID = 4,
    BUFF_CIRCLE = 5,
    BUFF_CIRCLE_ENEMY = 6,
    // BUFF_CIRCLE to APPEAR_CIRCLE (5 to 8) is tested as a range by particle_factory, as is 26 to
    // 28 for centred bursts; a kind inserted between joins that group.
    DEBUFF_CIRCLE = 7,
    APPEAR_CIRCLE = 8,
    BLAST_CLOUD = 9,
    GOLD_BLAST = 10,
    GOLD_BLAST2 = 11,
    EXPLOSION_HIT_NORMAL = 12,
    EXPLOSION_EXPL_02_03 = 13,
    EXPLOSION_EF_6_NORMAL = 14,
    EXPLOSION_EF_6_GREEN = 15,
    EXPLOSION_EF_8_1_BLUE = 16,
    EXPLOSION_EF_11_NORMAL = 17,
    EXPLOSION_EF_19_NORMAL = 18,
    EXPLOSION_EF_19_PURPLE = 19,
    EXPLOSION_EF_19_BLUE = 20,
    EXPLOSION_EXPLOSION_5 = 21,
    EXPLOSION_GROUND_EXPLOSION = 22,
    EXPLOSION_MINE_NORMAL = 23,
    EXPLOSION_MUZZLE_SHOTGUN_NORMAL = 24,
    EXPLOSION_SPLASH = 25,
    EXPLOSION_SOUL_ORANGE = 26,
    EXPLOSION_SOUL_PURPLE = 27,
    SUPER_EVIL_DEATH = 28,
    EXPLOSION_TALL_EXPLOSION_FIRE = 29,
    EXPLOSION_SOFT_BODY_SLAM = 30,
    EXPLOSION_MAGIC_NOVA_GREEN = 31,
    END = 32,
  };
};

}  // namespace ns_particle
