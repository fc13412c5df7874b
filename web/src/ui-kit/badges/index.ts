export { BucketBadgeComponent } from './bucket-badge.component';
export { ColorCircleDirective } from './color-circle.directive';
export { CounterBadgeComponent, counterTotal } from './counter-badge.component';
export { CounterHeadlineComponent } from './counter-headline.component';
export { markColors, tagColors } from './modi-colors';
export type { ModiColor } from './modi-colors';
export { StateTagComponent } from './state-tag.component';
