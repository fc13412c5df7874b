/** The width the flakes' numbers are made for; other widths scale them. */
export const SNOW_REFERENCE_WIDTH = 1920;

export interface Flake {
  x: number;
  y: number;
  speed: number;
  gravity: number;
  /** The radius in pixels. */
  radius: number;
  drift: number;
  /** Animation ticks left. */
  life: number;
}

// A flake speeds up by a fifth of its gravity per tick until it falls ten times its gravity per tick.
const ACCELERATION = 0.2;
const TOP_SPEED = 10;
const RADIUS_PER_SIZE = 5;

/** Falling snow as numbers: one flake added at a time, all moved one animation tick at a time. */
export class SnowField {
  readonly flakes: Flake[] = [];

  /** A flake just above the top at a random place across; its numbers scale with the width. */
  add(width: number, height: number, random: () => number = Math.random): void {
    const k = width / SNOW_REFERENCE_WIDTH;
    if (k <= 0) return;
    const between = (low: number, high: number) => low + random() * (high - low);
    const x = random() * width;
    this.flakes.push({
      x,
      y: -0.01 * height,
      speed: 0,
      gravity: between(0.05, 0.2) * k,
      radius: between(0.2, 0.8) * k * RADIUS_PER_SIZE,
      drift: between(-0.2, 0.2) * k,
      life: between(1000, 5000) / k,
    });
  }

  /** One tick: every flake falls and drifts; those whose life is over or that left the bottom go. */
  step(height: number): void {
    for (const flake of this.flakes) {
      flake.speed = Math.min(flake.speed + flake.gravity * ACCELERATION, flake.gravity * TOP_SPEED);
      flake.y += flake.speed;
      flake.x += flake.drift;
      flake.life -= 1;
    }
    const staying = this.flakes.filter((flake) => flake.life > 0 && flake.y - flake.radius <= height);
    this.flakes.splice(0, this.flakes.length, ...staying);
  }

  clear(): void {
    this.flakes.length = 0;
  }
}
