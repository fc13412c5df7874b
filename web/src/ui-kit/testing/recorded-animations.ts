/** One call of `Element.animate`, as a test sees it. */
export interface RecordedAnimation {
  readonly element: Element;
  readonly keyframes: Keyframe[];
  readonly options: KeyframeAnimationOptions;
  /** What `animate` returned: its `currentTime` is where the caller started it. */
  readonly animation: Animation;
  /** Ends the animation as the browser would: `finished` resolves and `onfinish` runs. */
  finish(): void;
}

/**
 * Records every animation started through the Web Animations API, which the test DOM lacks; each animation stays
 * running until the test finishes it. Call `restore` afterwards.
 */
export function recordAnimations(): { readonly calls: RecordedAnimation[]; restore(): void } {
  const calls: RecordedAnimation[] = [];
  const prototype = Element.prototype as { animate?: Element['animate'] };
  const original = prototype.animate;
  prototype.animate = function (this: Element, keyframes, options) {
    let resolveFinished: (animation: Animation) => void = () => undefined;
    const animation = {
      finished: new Promise<Animation>((resolve) => (resolveFinished = resolve)),
      onfinish: null as ((event: AnimationPlaybackEvent) => void) | null,
      playState: 'running',
      currentTime: 0 as number | null,
      cancel: () => {
        animation.playState = 'idle';
      },
      commitStyles: () => undefined,
    };
    calls.push({
      element: this,
      animation: animation as unknown as Animation,
      keyframes: (keyframes ?? []) as Keyframe[],
      options: (typeof options === 'number' ? { duration: options } : (options ?? {})) as KeyframeAnimationOptions,
      finish: () => {
        animation.playState = 'finished';
        resolveFinished(animation as unknown as Animation);
        animation.onfinish?.({} as AnimationPlaybackEvent);
      },
    });
    return animation as unknown as Animation;
  };
  return {
    calls,
    restore: () => {
      prototype.animate = original;
    },
  };
}
