#pragma once
// What a board object means to the character and its projectiles. The character asks which
// of these roles the other side of a contact plays; the board elements combine them (an
// enemy is deadly, takes damage and blocks). Each is an empty marker or carries one
// operation, and is mixed into a component.
namespace Sequences {

// Picked on contact and counted towards victory.
class ICollectable {
 public:
  virtual ~ICollectable() = default;
};

// Takes damage from a bullet.
class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void GetDamage(int amount) = 0;
};

// The character's projectile, told its direction (1 right, -1 left) when a shot creates it.
class IDirection {
 public:
  virtual ~IDirection() = default;
  virtual void SetDirection(int direction) = 0;
};

// Deadly unless jumped over by a character that can jump enemies.
class IEnemy {
 public:
  virtual ~IEnemy() = default;
};

// A hole: the character drops through it after a motion.
class IFall {
 public:
  virtual ~IFall() = default;
};

// Touching it wins.
class IGoal {
 public:
  virtual ~IGoal() = default;
};

// Undoes the character's motion; stops bullets and tongues.
class IObstacle {
 public:
  virtual ~IObstacle() = default;
};

// Removed when the character touches it.
class IRemovable {
 public:
  virtual ~IRemovable() = default;
  virtual void Remove() = 0;
};

}  // namespace Sequences
