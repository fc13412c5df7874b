/** The fade of a newly started match over `durationS` seconds: up to 0.8 after 0.48 s, 0.5 after 0.96 s, then out. */
export function highlightKeyframes(durationS: number): Keyframe[] {
  // Short fades would put the offsets past the end, which the animation refuses: they stay inside 0..1, in order.
  const rise = Math.min(1, 0.48 / durationS);
  const settle = Math.min(1, Math.max(rise, 0.96 / durationS));
  return [
    { opacity: 0, offset: 0 },
    { opacity: 0.8, offset: rise },
    { opacity: 0.5, offset: settle },
    { opacity: 0, offset: 1 },
  ];
}
