import { reflectComponentType } from '@angular/core';
import { describe, expect, it } from 'vitest';

import { WIDGET_COMPONENTS } from './widget-components';
import { RESULT_PAGE_QR_CODE_WIDGET, registeredWidgetDefinitions } from './widget-definitions';

const types = [
  ...registeredWidgetDefinitions({ liveResultsUrl: '', startedAt: new Date() }).map((definition) => definition.id),
  RESULT_PAGE_QR_CODE_WIDGET.id,
];

// What the screen view hands a widget besides its config, each only to the components that declare it.
const SCREEN_VALUES = ['displayWidgetControlValues', 'scale', 'screenConfig', 'theme', 'attachments', 'generalConfig'];

describe('the widget components', () => {
  it.each(types)('draw %s with a component taking config and only values the screen has', (type) => {
    const component = WIDGET_COMPONENTS[type];
    expect(component).toBeDefined();
    const declared = reflectComponentType(component)!.inputs.map((input) => input.templateName);
    expect(declared).toContain('config');
    expect(declared.filter((name) => name !== 'config' && !SCREEN_VALUES.includes(name))).toEqual([]);
  });

  it.each(['clock', 'constructor', 'toString', '__proto__', ''])('leave the type %j to the notice', (type) => {
    expect(WIDGET_COMPONENTS[type]).toBeUndefined();
  });
});
