export interface Size {
  width: number;
  height: number;
}

export interface TreeFit {
  scale: number;
  /** The offset that centres the tree in the direction where it is smaller than the space. */
  left: number;
  top: number;
}

/** The tree scaled to fit the space it has; sizes measured on a scaled screen are divided by the screen's scale. */
export function treeFit(measured: Size, screenScale: number, tree: Size): TreeFit | undefined {
  const width = measured.width / screenScale;
  const height = measured.height / screenScale;
  if (width <= 0 || height <= 0 || tree.width <= 0 || tree.height <= 0) return undefined;
  const scale = Math.min(width / tree.width, height / tree.height);
  return { scale, left: (width - tree.width * scale) / 2, top: (height - tree.height * scale) / 2 };
}
