/** Where a highlight sits, in pixels of its container. */
export interface HighlightBox {
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
}

export const EASE_IN_QUART = 'cubic-bezier(0.5, 0, 0.75, 0)';
export const EASE_OUT_QUART = 'cubic-bezier(0.25, 1, 0.5, 1)';

// The three phases of a move: the leading edge, then the trailing edge, then both settle.
const LEAD_MS = 100;
const FOLLOW_MS = 50;
const SETTLE_MS = 150;
export const SLIMEY_MOVE_MS = LEAD_MS + FOLLOW_MS + SETTLE_MS;
const FADE_IN_MS = 200;
const FADE_OUT_MS = 100;
// How far the edges go in the first two phases.
const LEAD_SHARE = 0.6;

const px = (value: number) => `${value}px`;
const partWay = (from: number, to: number) => from + LEAD_SHARE * (to - from);

/**
 * The keyframes of a highlight gliding from one box to another, as one animation of three phases: the edge in the
 * direction of the move covers 60 % of the way (100 ms, ease-in), the other edge follows as far (50 ms), then both
 * settle on the target (150 ms, ease-out).
 */
export function slimeyMoveKeyframes(from: HighlightBox, to: HighlightBox): Keyframe[] {
  const fromRight = from.left + from.width;
  const toRight = to.left + to.width;
  let lead: { left: number; right: number };
  let follow: { left: number; right: number };
  if (to.left >= from.left) {
    lead = { left: from.left, right: partWay(fromRight, toRight) };
    follow = { left: partWay(from.left, to.left), right: lead.right };
  } else {
    lead = { left: partWay(from.left, to.left), right: fromRight };
    follow = { left: lead.left, right: partWay(fromRight, toRight) };
  }
  const frame = (edges: { left: number; right: number }) => ({ left: px(edges.left), width: px(edges.right - edges.left) });
  return [
    { ...frame({ left: from.left, right: fromRight }), offset: 0, easing: EASE_IN_QUART },
    { ...frame(lead), offset: LEAD_MS / SLIMEY_MOVE_MS, easing: 'linear' },
    { ...frame(follow), offset: (LEAD_MS + FOLLOW_MS) / SLIMEY_MOVE_MS, easing: EASE_OUT_QUART },
    { ...frame({ left: to.left, right: toRight }), offset: 1 },
  ];
}

/** The gliding, fully rounded highlight of the slimey selectors, drawn on one element of their own. */
export class SlimeyHighlight {
  private box: HighlightBox | undefined;

  constructor(
    private readonly element: HTMLElement,
    /** Whether the first placement fades in rather than appearing at once. */
    private readonly fadeIn: boolean,
  ) {
    element.style.opacity = '0';
  }

  get placed(): boolean {
    return this.box !== undefined;
  }

  place(box: HighlightBox): void {
    const from = this.box;
    this.box = box;
    const style = this.element.style;
    style.left = px(box.left);
    style.top = px(box.top);
    style.width = px(box.width);
    style.height = px(box.height);
    style.borderRadius = px(box.height / 2);
    style.opacity = '1';
    if (from) {
      if (from.left !== box.left || from.width !== box.width) {
        this.element.animate?.(slimeyMoveKeyframes(from, box), { duration: SLIMEY_MOVE_MS });
      }
    } else if (this.fadeIn) {
      this.element.animate?.([{ opacity: 0 }, { opacity: 1 }], { duration: FADE_IN_MS });
    }
  }

  remove(): void {
    if (!this.box) return;
    this.box = undefined;
    this.element.style.opacity = '0';
    this.element.animate?.([{ opacity: 1 }, { opacity: 0 }], { duration: FADE_OUT_MS });
  }
}
