export { ClickOutsideDirective } from './click-outside.directive';
export { HorizontalScrollDirective } from './horizontal-scroll.directive';
export { MenuTriggerOpenDirective } from './menu-trigger-open.directive';
export { TooltipDirective } from './tooltip.directive';
export type { TooltipSide } from './tooltip.directive';
